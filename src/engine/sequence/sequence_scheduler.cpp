/*
 * Keeps the started sequences in one list and steps those whose wait is over. Starting one adds it
 * and runs it to its first wait; later steps come from ResumeDue, or from ResumeAtEndOfFrame for
 * those that wait for the drawing. An ended run gives up its coroutines but keeps its place in the
 * list until the end of the frame.
 */
#include "engine/sequence/sequence_scheduler.h"

#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace grubbin {
namespace {

using detail::SequenceRun;

PerRun<std::vector<std::shared_ptr<SequenceRun>>> runs;

bool IsDue(const SequenceRun& run) {
  if (run.wait.kind == Wait::Kind::EndOfFrame || Time::Frame() < run.earliestFrame) return false;
  return !run.wait.condition || run.wait.condition();
}

bool IsOtherSequenceOver(const SequenceRun& run) { return run.wait.kind == Wait::Kind::OtherSequence && IsDue(run); }

bool IsWaitingForEndOfFrame(const SequenceRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; }

}  // namespace

SequenceHandle SequenceScheduler::Start(Component& host, Sequence sequence) {
  const auto run = std::make_shared<SequenceRun>();
  const SequenceHandle handle(run);
  // The run dies on return, so awaiting this handle does not wait at all.
  if (!sequence) return handle;

  run->root = std::move(sequence);
  run->innermost = run->root.frame_;
  // The plain pointer stays good while the list grows, since the run has its own place on the
  // heap.
  run->innermost.promise().run_ = run.get();
  run->host = &host;
  runs->push_back(run);

  std::erase_if(host.sequences_, [](const SequenceHandle& hosted) { return !hosted.IsRunning(); });
  host.sequences_.push_back(handle);
  Step(*run);
  return handle;
}

void SequenceScheduler::Stop(SequenceRun& run) {
  run.ended = true;
  // A coroutine must not be destroyed while it runs, so Step calls Stop again once it has
  // suspended.
  if (run.stepping) return;
  run.wait = {};
  run.root = {};
}

void SequenceScheduler::Step(SequenceRun& run) {
  run.stepping = true;
  run.innermost.resume();
  // An inner sequence that has ended hands the same step back to the one that awaited it.
  while (run.innermost.done() && run.innermost.promise().outer_) {
    run.innermost = run.innermost.promise().outer_;
    run.innermost.resume();
  }
  run.stepping = false;

  if (const std::exception_ptr failure = run.root.frame_.promise().failure_) {
    run.host->Guarded([&failure] { std::rethrow_exception(failure); });
  }
  if (run.ended || run.root.frame_.done()) Stop(run);
}

bool SequenceScheduler::ResumeThoseWaitingFor(bool (*isDue)(const SequenceRun&)) {
  bool resumedAny = false;
  // The count is fixed beforehand: sequences started during the pass join at the end and have
  // taken their first step already. An index, unlike an iterator, outlasts the list's growth.
  for (std::size_t i = 0, count = runs->size(); i < count; ++i) {
    SequenceRun& run = *(*runs)[i];
    if (run.ended) continue;

    bool due = false;
    if (!run.host->Guarded([&] { due = isDue(run); })) Stop(run);
    // The check itself may have stopped the run.
    if (!due || run.ended) continue;
    Step(run);
    resumedAny = true;
  }
  return resumedAny;
}

void SequenceScheduler::ResumeDue() {
  bool resumedAny = ResumeThoseWaitingFor(IsDue);
  // Whoever waits for a sequence that has just ended goes on in this frame, however the two are ordered.
  while (resumedAny) resumedAny = ResumeThoseWaitingFor(IsOtherSequenceOver);
}

void SequenceScheduler::ResumeAtEndOfFrame() {
  ResumeThoseWaitingFor(IsWaitingForEndOfFrame);
  std::erase_if(*runs, [](const auto& run) { return run->ended; });
}

}  // namespace grubbin
