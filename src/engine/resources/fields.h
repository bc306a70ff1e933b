/*
 * Connects authored data with C++ objects. LoadField picks a FieldTraits specialisation at compile
 * time; for a class with Describe, that one collects the members in a Fields and loads each map
 * entry into the member it names. Fields hides the member types behind small function tables,
 * which lead back to LoadField, so classes, lists, maps and optionals nest freely. A copy runs in
 * two steps: values are assigned first, then Remap walks the same structure and points references
 * at their counterparts.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/names.h"
#include "engine/base/ordered_map.h"
#include "engine/resources/data.h"
#include "engine/scene/node.h"
#include "engine/scene/tree_copier.h"

namespace grubbin {

/// How a type is authored. `Load(value, data, origin)` reads it, where `origin` is the node that relative paths start
/// from, if any. A type that holds references also has `Remap(value, copier)`.
///
/// A class needs no specialisation when it has `void Describe(Fields&)` or `static T FromData(const Data&)`.
template <class T>
struct FieldTraits;

// Without an origin, a relative node path within the data fails; one that begins with '/' still
// resolves.
template <class T>
void LoadField(T& value, const Data& data, const Node* origin = nullptr) {
  FieldTraits<T>::Load(value, data, origin);
}

/// Reads any authorable type from data that belongs to no node.
template <class T>
T ReadAs(const Data& data) {
  T value{};
  LoadField(value, data);
  return value;
}

// Does nothing for a type whose traits have no Remap, so generic code can call it for any
// authorable type.
template <class T>
void RemapField(T& value, const TreeCopier& copier) {
  if constexpr (requires { &FieldTraits<T>::Remap; }) FieldTraits<T>::Remap(value, copier);
}

/// The authored fields of one object, as its `Describe` names them. Loading and copying both go by this list.
class Fields {
 public:
  // Keeps a view of the name and the address of the value, not copies. Both must stay in place for
  // as long as the list is used, so it must not outlive or survive a move of its object.
  template <class T>
  void operator()(std::string_view name, T& value) {
    fields_.push_back({name, &value, &kOperations<T>});
  }

  /// Loads one entry of a map into the field that its key names.
  void Load(const Data& entry, const Node* origin) const;
  // `original` must list the same types in the same order, since fields are matched by position.
  void CopyFrom(const Fields& original, const TreeCopier& copier) const;
  void Remap(const TreeCopier& copier) const;
  void Clear() { fields_.clear(); }

 private:
  // What can be done to a field once its type is forgotten. Each function casts the pointer back
  // to the type that its table was made for.
  struct Operations {
    void (*load)(void* value, const Data& data, const Node* origin);
    void (*assign)(void* value, const void* original);
    void (*remap)(void* value, const TreeCopier& copier);
  };

  struct Field {
    std::string_view name;
    void* value;
    const Operations* operations;
  };

  // One table per type with static lifetime, so a Field can hold a plain pointer to it.
  template <class T>
  static constexpr Operations kOperations{
      [](void* value, const Data& data, const Node* origin) { LoadField(*static_cast<T*>(value), data, origin); },
      [](void* value, const void* original) { *static_cast<T*>(value) = *static_cast<const T*>(original); },
      [](void* value, const TreeCopier& copier) { RemapField(*static_cast<T*>(value), copier); },
  };

  std::vector<Field> fields_;
};

namespace detail {

void Read(bool& value, const Data& data);
void Read(int& value, const Data& data);
void Read(float& value, const Data& data);
void Read(std::string& value, const Data& data);
void Read(Vec2& value, const Data& data);
void Read(Vec2i& value, const Data& data);
void Read(Vec3& value, const Data& data);
void Read(Color& value, const Data& data);
void Read(Curve& value, const Data& data);

[[noreturn]] void FailUnknownEnumerator(const Data& data, std::span<const std::string_view> names);
[[noreturn]] void FailMissingComponent(const Data& data, std::string_view className);
/// "Mesh" or "../Other" from `origin`; "/Elements/Items/Carrot" or "/Interface/Hud#Some/Child" in the content.
Node& ResolveNode(const Data& data, const Node* origin);

}  // namespace detail

// Applies to the types with a Read overload below. They take a non-const reference, which permits
// no conversion, so an int cannot end up in the float reader. A type must satisfy just one of
// these constrained specialisations, or the choice is ambiguous and does not compile.
template <class T>
  requires requires(T& value, const Data& data) { detail::Read(value, data); }
struct FieldTraits<T> {
  static void Load(T& value, const Data& data, const Node*) { detail::Read(value, data); }
};

template <class T>
  requires std::is_enum_v<T>
struct FieldTraits<T> {
  static void Load(T& value, const Data& data, const Node*) {
    const auto named = EnumFromName<T>(data.AsText());
    // A name that matches no enumerator fails with the list of known ones.
    if (!named) detail::FailUnknownEnumerator(data, detail::kEnumeratorNames<T>);
    value = *named;
  }
};

template <class T>
  requires requires(const Data& data) { T::FromData(data); }
struct FieldTraits<T> {
  static void Load(T& value, const Data& data, const Node*) { value = T::FromData(data); }
};

// Loads a class member by member. Members that the data does not mention keep the value they had,
// so defaults survive, and a null changes nothing. A key that Describe does not name is an error.
template <class T>
  requires requires(T& value, Fields& fields) { value.Describe(fields); }
struct FieldTraits<T> {
  static void Load(T& value, const Data& data, const Node* origin) {
    const Fields fields = FieldsOf(value);
    for (const Data& entry : data.Entries()) fields.Load(entry, origin);
  }
  static void Remap(T& value, const TreeCopier& copier) { FieldsOf(value).Remap(copier); }

 private:
  // The result points into `value`, so it is made afresh for each use and not kept.
  static Fields FieldsOf(T& value) {
    Fields fields;
    value.Describe(fields);
    return fields;
  }
};

// A reference is authored as a path to a node. For a component type, the path names the node that
// carries it, and a node without such a component is an error. A null clears the reference.
template <class T>
struct FieldTraits<Ref<T>> {
  static void Load(Ref<T>& value, const Data& data, const Node* origin) {
    if (data.IsNull()) {
      value = nullptr;
    } else if constexpr (std::same_as<T, Node>) {
      value = &detail::ResolveNode(data, origin);
    } else if (value = detail::ResolveNode(data, origin).GetComponent<T>(); !value) {
      detail::FailMissingComponent(data, TypeName<T>());
    }
  }
  static void Remap(Ref<T>& value, const TreeCopier& copier) {
    // An empty reference stays empty. The cast is unchecked, so the copier has to answer with an
    // object of the same type.
    if (value) value = static_cast<T*>(copier.CounterpartOf(value.Get()));
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Load(std::vector<T>& list, const Data& data, const Node* origin) {
    // Loading replaces the former elements instead of adding to them.
    list.clear();
    for (const Data& item : data.Items()) {
      T value{};
      LoadField(value, item, origin);
      list.push_back(std::move(value));
    }
  }
  static void Remap(std::vector<T>& list, const TreeCopier& copier) {
    // Tested outside the loop so that the loop is not compiled for elements without references.
    // This also lets a vector<bool> through, whose elements cannot bind to `T&`.
    if constexpr (requires { &FieldTraits<T>::Remap; }) {
      for (T& value : list) RemapField(value, copier);
    }
  }
};

template <class T>
struct FieldTraits<OrderedMap<T>> {
  static void Load(OrderedMap<T>& map, const Data& data, const Node* origin) {
    map.clear();
    // Parsed data cannot bring the same key twice, because the reader has already refused it.
    for (const Data& entry : data.Entries()) LoadField(map[entry.Key()], entry, origin);
  }
  static void Remap(OrderedMap<T>& map, const TreeCopier& copier) {
    for (auto& [key, value] : map) RemapField(value, copier);
  }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  // A null means no value. Anything else is loaded into a fresh T, so nothing of an earlier value
  // is mixed in.
  static void Load(std::optional<T>& value, const Data& data, const Node* origin) {
    value.reset();
    if (!data.IsNull()) LoadField(value.emplace(), data, origin);
  }
  static void Remap(std::optional<T>& value, const TreeCopier& copier) {
    if (value) RemapField(*value, copier);
  }
};

}  // namespace grubbin
