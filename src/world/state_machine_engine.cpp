/*
 * Changes states in a fixed order: the old state's Exit, the switch, then the new state's Enter.
 * An Exit that waits postpones the rest of the change, and the step handlers stay quiet until the
 * switch. An Enter sequence runs on alongside those handlers.
 */
#include "world/state_machine_engine.h"

#include "engine/base/lists.h"
#include "engine/resources/fields.h"

namespace grubbin {

void StateMachineEngine::Describe(Fields& fields) {
  fields("waitForPreviousEnterSequenceToEnd", waitForPreviousEnterSequenceToEnd);
}

void StateMachineEngine::Initialize(std::vector<StateMapping> states) {
  stateLookup_ = std::move(states);
  currentState_ = {};
}

void StateMachineEngine::ChangeState(AnyState newState, bool blockTheSameState) {
  changeInProgress_ = true;
  if (stateLookup_.empty()) {
    throw std::logic_error("States have not been configured, please call initialized before trying to set state");
  }
  // The last test catches a value of another enumeration whose index happens to fit.
  if (newState.Index() < 0 || newState.Index() >= Count(stateLookup_) || MappingOf(newState).state != newState) {
    throw std::logic_error(fmt::format(
        "No state with the name {} can be found. Please make sure you are called the correct type the statemachine "
        "was initialized with",
        newState.Name()));
  }

  const bool leaves = currentState_ && !(blockTheSameState && currentState_ == newState);
  if (leaves && MappingOf(currentState_).Exit) {
    // An Exit that returns nothing yields an empty sequence, so the change goes on at once.
    if (Sequence exit = MappingOf(currentState_).Exit()) {
      Start(ChangeAfterExit(std::move(exit), newState, blockTheSameState));
      return;
    }
  }
  EnterState(newState, blockTheSameState);
}

Sequence StateMachineEngine::ChangeAfterExit(Sequence exit, AnyState newState, bool blockTheSameState) {
  co_await std::move(exit);
  EnterState(newState, blockTheSameState);
}

void StateMachineEngine::EnterState(AnyState newState, bool blockTheSameState) {
  // Cleared ahead of Enter, so that the new state's steps run even while its Enter sequence is
  // still waiting.
  changeInProgress_ = false;
  // Tested again because another change may have reached this state while Exit waited.
  if (blockTheSameState && currentState_ == newState) return;
  currentState_ = newState;
  if (!MappingOf(newState).Enter) return;
  if (Sequence enter = MappingOf(newState).Enter()) Start(EnterRoutine(std::move(enter)));
}

Sequence StateMachineEngine::EnterRoutine(Sequence enter) {
  if (waitForPreviousEnterSequenceToEnd) {
    co_await NextFrame();
    co_await Until([this] { return !isEnterSequenceRunning_; });
  }
  isEnterSequenceRunning_ = true;
  co_await std::move(enter);
  isEnterSequenceRunning_ = false;
}

void StateMachineEngine::Dispatch(std::function<void()> StateMapping::* handler) {
  if (!currentState_ || changeInProgress_ || paused) return;
  if (const auto& step = MappingOf(currentState_).*handler) step();
}

}  // namespace grubbin
