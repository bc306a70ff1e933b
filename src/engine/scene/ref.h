#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace grubbin {

namespace detail {

/// A slot in the table of living objects and the generation that the slot had when the object took it.
struct Lifeline {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return generations[slot] == generation; }
  bool operator==(const Lifeline&) const = default;

  /// Slot 0 is never handed out and never has generation 0, so an empty lifeline needs no test of its own.
  static constinit const std::uint32_t* generations;
};

[[noreturn]] void ThrowEmptyRef(const char* signature);

}  // namespace detail

/// What a `Ref` can point at: nodes and components.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// False once it is destroyed. Only a sequence that runs the object's code on another host can see that.
  bool IsAlive() const { return lifeline_.IsAlive(); }

 protected:
  Object();

 private:
  friend class Node;
  template <class T>
  friend class Ref;

  /// Empties every `Ref` to this object.
  void Retire();

  detail::Lifeline lifeline_;
};

/// A weak handle that reads as none once its object is destroyed. Whatever is stored, captured or held across a wait
/// is one of these. It is as cheap to copy as two pointers, and `T` need only be declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // A template, so that an incomplete `T` is only looked at where a pointer is really converted.
  template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer>
  Ref(Pointer object)
      : object_(object), lifeline_(object ? static_cast<const Object*>(object)->lifeline_ : detail::Lifeline{}) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : object_(other.Get()), lifeline_(other.lifeline_) {}

  /// Null once the object is gone. The pointer is good for the present step only.
  T* Get() const { return lifeline_.IsAlive() ? object_ : nullptr; }
  explicit operator bool() const { return lifeline_.IsAlive(); }

  /// Throws when empty.
  T* operator->() const {
    if (!lifeline_.IsAlive()) [[unlikely]] {
      detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
    }
    return object_;
  }
  T& operator*() const { return *operator->(); }

  /// None unless the object is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// All empty handles are equal, whatever they once pointed at.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return *this ? lifeline_ == other.lifeline_ : !other;
  }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  template <class U>
  friend class Ref;

  T* object_ = nullptr;
  detail::Lifeline lifeline_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace grubbin
