#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace grubbin {

/// Puts every `PerRun` back to its start value. The engine does so when a run begins and when it ends.
void ResetPerRunState();

namespace detail {

class PerRunBase {
 public:
  PerRunBase(const PerRunBase&) = delete;
  PerRunBase& operator=(const PerRunBase&) = delete;

 protected:
  PerRunBase();
  virtual ~PerRunBase() = default;

 private:
  friend void grubbin::ResetPerRunState();
  virtual void Reset() = 0;

  PerRunBase* next_;
};

}  // namespace detail

/// Class-wide state. It outlives scene loads but not the run, so that a test can start the game twice in one process.
/// Only for variables with static storage: `static inline PerRun<int> kills{0};`, then `*kills += 1`.
template <class T>
class PerRun final : detail::PerRunBase {
 public:
  PerRun() : start_([](std::optional<T>& value) { value.emplace(); }) { Reset(); }
  explicit PerRun(T start) : start_([start](std::optional<T>& value) { value.emplace(start); }) { Reset(); }

  T& operator*() { return *value_; }
  T* operator->() { return &*value_; }

 private:
  void Reset() override { start_(value_); }

  std::function<void(std::optional<T>&)> start_;
  std::optional<T> value_;
};

}  // namespace grubbin
