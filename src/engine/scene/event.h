#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace grubbin {

/// A list of handlers that run in the order in which they were added. A handler goes away with its owner. Handlers may
/// be added and removed during a dispatch: a removed one no longer runs, and a new one runs from the next dispatch on.
template <class... Args>
class Event {
 public:
  void Add(Ref<Object> owner, std::function<void(Args...)> handler) { Append(owner, std::move(handler), {}); }

  template <class Owner, class Class>
  void Add(Owner* owner, void (Class::*method)(Args...)) {
    Append(owner, [owner, method](Args... args) { (owner->*method)(args...); }, method);
  }

  /// Removes the handler that was last added with this owner and method.
  template <class Owner, class Class>
  void Remove(Owner* owner, void (Class::*method)(Args...)) {
    for (auto handler = handlers_.rbegin(); handler != handlers_.rend(); ++handler) {
      const auto* added = std::any_cast<decltype(method)>(&(*handler)->method);
      if ((*handler)->owner != owner || !added || *added != method) continue;
      (*handler)->owner = nullptr;
      return;
    }
  }

  void RemoveAllOf(Ref<Object> owner) {
    for (const auto& handler : handlers_) {
      if (handler->owner == owner) handler->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& handler : handlers_) handler->owner = nullptr;
  }

  bool HasHandlers() const {
    for (const auto& handler : handlers_) {
      if (handler->owner) return true;
    }
    return false;
  }

  void operator()(Args... args) {
    const Dispatch dispatch(dispatches_);
    for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) {
      if (const Handler& handler = *handlers_[i]; handler.owner) handler.call(args...);
    }
  }

 private:
  struct Handler {
    Ref<Object> owner;
    std::function<void(Args...)> call;
    std::any method;
  };

  struct Dispatch {
    explicit Dispatch(int& running) : running(++running) {}
    ~Dispatch() { --running; }
    int& running;
  };

  void Append(Ref<Object> owner, std::function<void(Args...)> call, std::any method) {
    if (dispatches_ == 0) std::erase_if(handlers_, [](const auto& handler) { return !handler->owner; });
    handlers_.push_back(std::make_unique<Handler>(Handler{owner, std::move(call), std::move(method)}));
  }

  // Boxed, so that a running handler stays where it is when the list grows.
  std::vector<std::unique_ptr<Handler>> handlers_;
  int dispatches_ = 0;
};

}  // namespace grubbin
