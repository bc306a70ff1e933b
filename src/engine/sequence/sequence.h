#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace grubbin {

class Component;
class Node;

namespace detail {
struct SequenceRun;
std::shared_ptr<const Node> PinNodeOf(const Component& component);
}  // namespace detail

/// Names a started sequence without owning it. `co_await handle` waits until it has ended or was stopped; a handle that
/// names nothing takes one frame.
class SequenceHandle {
 public:
  SequenceHandle() = default;

  bool IsRunning() const;
  /// Harmless when it has ended. A sequence that stops itself still runs on to its next wait.
  void Stop() const;

 private:
  friend class SequenceScheduler;
  friend struct Wait;

  explicit SequenceHandle(std::weak_ptr<detail::SequenceRun> run) : run_(std::move(run)), wasStarted_(true) {}

  std::weak_ptr<detail::SequenceRun> run_;
  bool wasStarted_ = false;
};

/// What a sequence waits for; made by the four functions below or from a handle.
struct [[nodiscard]] Wait {
  enum class Kind { Frames, EndOfFrame, Condition, OtherSequence };

  static Wait For(const SequenceHandle& handle);

  Kind kind = Kind::Frames;
  int frames = 1;
  std::function<bool()> condition;
};

Wait NextFrame();
/// Engine time, which no pause stops. Always at least one frame.
Wait Seconds(float seconds);
/// After this frame has been drawn.
Wait EndOfFrame();
/// Does not wait at all when the condition holds already.
Wait Until(std::function<bool()> condition);

/// Behaviour that spans frames, written as a coroutine. It does nothing until a component starts it or another
/// sequence awaits it; an awaited one runs on the same host and stops with the one that waits for it.
class [[nodiscard]] Sequence {
 public:
  class promise_type;

  /// A sequence that ends at once.
  Sequence() = default;
  Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Sequence& operator=(Sequence other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Sequence() {
    if (frame_) frame_.destroy();
  }

  /// False for one that was made with no coroutine behind it.
  explicit operator bool() const { return static_cast<bool>(frame_); }

 private:
  friend class SequenceScheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Sequence(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Sequence::promise_type {
  struct WaitAwaiter {
    bool await_ready() const;
    void await_suspend(Frame frame);
    void await_resume() const {}
    Wait wait;
  };

  struct InnerAwaiter {
    bool await_ready() const { return !inner; }
    bool await_suspend(Frame outer);
    void await_resume() const;
    Sequence inner;
  };

 public:
  promise_type() = default;
  /// A component's sequence may run on another host, so it keeps its own object's memory for as long as it lasts.
  template <std::derived_from<Component> Self, class... Args>
  promise_type(const Self& self, const Args&...) : pinned_(detail::PinNodeOf(self)) {}

  Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
  WaitAwaiter await_transform(const SequenceHandle& handle) const { return {Wait::For(handle)}; }
  InnerAwaiter await_transform(Sequence inner) const { return {std::move(inner)}; }

 private:
  friend class SequenceScheduler;

  std::shared_ptr<const Node> pinned_;
  detail::SequenceRun* run_ = nullptr;
  Frame outer_;
  std::exception_ptr failure_;
};

/// The timed ease. Each frame, the first included, the progress rises by frame time / `seconds` and is handed to
/// `apply`; the sequence ends in the frame after it has reached 1.
Sequence Tween(float seconds, std::function<void(float progress)> apply);

}  // namespace grubbin
