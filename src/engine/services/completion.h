#pragma once

#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace grubbin {

/// Runs the completions that were posted before this call. The services do so at the start of every frame.
void DeliverCompletions();

namespace detail {
void PostCompletion(Ref<Object> owner, std::function<void()> call);
}

/// Where a service sends its answer: `{this, &Shop::OnAdvertEnded}` or `{this, [this](bool ok) {...}}`. The answer is
/// dropped when the owner is gone by then. A sequence can also stop while its owner lives, so a handler must not
/// capture the locals of one by reference.
template <class... Args>
class Completion {
 public:
  /// For a caller that does not care.
  Completion() = default;
  Completion(Ref<Object> owner, std::function<void(Args...)> handler) : owner_(owner), handler_(std::move(handler)) {}
  template <class Owner, class Class, class... Parameters>
  Completion(Owner* owner, void (Class::*method)(Parameters...))
      : Completion(owner, [owner, method](Args... args) { (owner->*method)(std::move(args)...); }) {}

  /// The handler runs with the next delivery, never inside this call.
  void Post(Args... args) const { detail::PostCompletion(owner_, std::bind_front(handler_, std::move(args)...)); }

 private:
  Ref<Object> owner_;
  std::function<void(Args...)> handler_;
};

}  // namespace grubbin
