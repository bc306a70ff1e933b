/*
 * Connects a tile object's handlers to the state machine on its node: the bindings are collected
 * first, then handed over, and only then can a state be entered.
 */
#include "world/state_machine_tile_object.h"

#include "engine/base/problems.h"

namespace grubbin {

void StateMachineTileObject::Initialize() {
  StateBinding binding = BindStates();
  // The binding names the class that wrote the macro, so it differs from the object's real class
  // when a subclass has none.
  if (binding.kind != typeid(*this)) ReportProblem("{} lacks its own GRUBBIN_BIND_STATES", Type().name);
  stateMachine().Initialize(std::move(binding.states));
}

void StateMachineTileObject::Initialize(AnyState firstState) {
  Initialize();
  ChangeState(firstState);
}

void StateMachineTileObject::ChangeState(AnyState newState, bool blockTheSameState) {
  stateMachine().ChangeState(newState, blockTheSameState);
}

StateMachineEngine& StateMachineTileObject::stateMachine() {
  // Looked up on first use and kept for later calls.
  if (!myStateMachineEngine) myStateMachineEngine = GetNode().GetComponent<StateMachineEngine>();
  if (!myStateMachineEngine) {
    throw std::logic_error(fmt::format(
        "Please make sure StateMachineEngine is also present on any StateMachineBehaviour objects (in {})", Name()));
  }
  return *myStateMachineEngine;
}

}  // namespace grubbin
