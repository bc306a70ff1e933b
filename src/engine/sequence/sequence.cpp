/*
 * Carries out what a running coroutine awaits. A plain wait is recorded in the run, which all
 * nested sequences share, and the scheduler reads there when to go on. An awaited sequence instead
 * takes its first step at once, inside the step of the outer one.
 */
#include "engine/sequence/sequence.h"

#include "engine/base/time.h"
#include "engine/sequence/sequence_scheduler.h"

namespace grubbin {

bool SequenceHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->ended;
}

void SequenceHandle::Stop() const {
  if (const auto run = run_.lock()) SequenceScheduler::Stop(*run);
}

Wait Wait::For(const SequenceHandle& handle) {
  if (!handle.wasStarted_) return NextFrame();
  return {.kind = Kind::OtherSequence, .condition = [handle] { return !handle.IsRunning(); }};
}

Wait NextFrame() { return {}; }

Wait Seconds(float seconds) {
  // Without the slack, rounding would make a wait of exactly n frames last n + 1.
  constexpr float kSlack = 0.01f;
  constexpr float kMostFrames = 1e9f;
  // At 60 frames per second, 0.5 seconds would give ceil(29.99) = 30, while zero or less ends up
  // as 1. The upper bound keeps the cast within an int.
  const float frames = std::ceil(seconds * kFramesPerSecond - kSlack);
  return {.frames = frames > 1 ? static_cast<int>(std::min(frames, kMostFrames)) : 1};
}

Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }

Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

// Waits for plain frames have no condition, so they suspend every time.
bool Sequence::promise_type::WaitAwaiter::await_ready() const { return wait.condition && wait.condition(); }

void Sequence::promise_type::WaitAwaiter::await_suspend(Frame frame) {
  detail::SequenceRun& run = *frame.promise().run_;
  run.innermost = frame;
  run.earliestFrame = Time::Frame() + wait.frames;
  run.wait = std::move(wait);
}

// The inner sequence takes its first step as a plain call, so a loop over ones that end at once needs no stack.
bool Sequence::promise_type::InnerAwaiter::await_suspend(Frame outer) {
  promise_type& promise = inner.frame_.promise();
  promise.run_ = outer.promise().run_;
  promise.outer_ = outer;
  promise.run_->innermost = inner.frame_;
  inner.frame_.resume();
  // True leaves the outer one suspended until the scheduler finds the inner one done; false lets
  // it go on at once.
  if (!inner.frame_.done()) return true;
  promise.run_->innermost = outer;
  return false;
}

void Sequence::promise_type::InnerAwaiter::await_resume() const {
  // A failure inside surfaces at the outer co_await, which may catch it or let it pass further
  // out.
  if (inner && inner.frame_.promise().failure_) std::rethrow_exception(inner.frame_.promise().failure_);
}

Sequence Tween(float seconds, std::function<void(float)> apply) {
  for (float progress = 0; progress < 1;) {
    progress = StepProgress(progress, seconds);
    apply(progress);
    co_await NextFrame();
  }
}

}  // namespace grubbin
