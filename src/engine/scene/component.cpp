/*
 * Keeps a component's hooks in step with its node. RunCreation sets created_, which SyncRunning
 * needs before it lets the component run, so creation comes first. Hooks called here go through
 * Guarded, which reports what they throw.
 */
#include "engine/scene/component.h"

#include "engine/base/problems.h"
#include "engine/scene/node.h"
#include "engine/scene/step_lists.h"
#include "engine/sequence/sequence_scheduler.h"

namespace grubbin {

std::shared_ptr<const Node> detail::PinNodeOf(const Component& component) {
  return component.GetNode().shared_from_this();
}

const std::string& Component::Name() const { return node_->Name(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

SequenceHandle Component::Start(Sequence sequence) {
  if (!node_->IsActiveInHierarchy()) return {};
  return SequenceScheduler::Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
  // The list is emptied first, so changes to it during a Stop do not disturb the loop.
  for (const SequenceHandle& sequence : std::exchange(sequences_, {})) sequence.Stop();
}

void Component::RunCreation() {
  if (std::exchange(created_, true)) return;
  screenShapeSeen_ = StepLists::ScreenChanges();
  Guarded([this] { OnCreated(); });
}

void Component::CatchUpWithScreen() {
  const int changes = StepLists::ScreenChanges();
  // Several changes give one call: with 2 seen and 5 now, the hook runs once and 5 is noted.
  if (!type_->hasScreenResized || std::exchange(screenShapeSeen_, changes) == changes) return;
  Guarded([this] { OnScreenResized(); });
}

void Component::SyncRunning() {
  const bool running = created_ && enabled_ && node_->IsActiveInHierarchy();
  // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state.
  if (std::exchange(running_, running) == running) return;
  if (running && !started_) StepLists::AwaitFirstStep(*this);
  Guarded([this, running] { running ? OnEnabled() : OnDisabled(); });
}

void Component::ReportCurrentException() const {
  try {
    // Rethrows the exception being handled, so this may be called only from within a catch block.
    throw;
  } catch (const std::exception& error) {
    ReportProblem("{} of '{}': {}", type_->name, node_->Path(), error.what());
  } catch (...) {
    ReportProblem("{} of '{}': unknown exception", type_->name, node_->Path());
  }
}

}  // namespace grubbin
