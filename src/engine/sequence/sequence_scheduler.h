#pragma once

#include <memory>

#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace grubbin {

namespace detail {

/// One started sequence with everything that it awaits.
struct SequenceRun {
  Sequence root;
  std::coroutine_handle<Sequence::promise_type> innermost;
  Ref<Component> host;
  Wait wait;
  int earliestFrame = 0;
  bool stepping = false;
  bool ended = false;
};

}  // namespace detail

/// Owns the started sequences and resumes them, oldest first. Game code goes through `Component::Start`.
class SequenceScheduler {
 public:
  static SequenceHandle Start(Component& host, Sequence sequence);
  static void Stop(detail::SequenceRun& run);

  static void ResumeDue();
  static void ResumeAtEndOfFrame();

 private:
  static void Step(detail::SequenceRun& run);
  static bool ResumeThoseWaitingFor(bool (*isDue)(const detail::SequenceRun&));
};

}  // namespace grubbin
