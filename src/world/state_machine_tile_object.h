#pragma once

#include <typeinfo>
#include <vector>

#include "world/state_binding.h"
#include "world/state_machine_engine.h"
#include "world/tile_object.h"

namespace grubbin {

/// A tile object whose behaviour is split into states. Its template needs a `StateMachineEngine`.
///
///     class Trap : public StateMachineTileObject {
///      public:
///       GRUBBIN_STATES(State, Hidden, Armed);
///       GRUBBIN_BIND_STATES(State);
///
///       void OnAwakeAndRegisterDelegates() override { Initialize(State::Hidden); }
///       Sequence Armed_Enter();  // or _Exit; either may also return nothing
///       void Armed_Update();     // or _LateUpdate, _FixedUpdate
///     };
///
/// Handlers are public and not const. A kind has only those that it declares itself, so every class below a stateful
/// one has its own `GRUBBIN_BIND_STATES`, which also lists the handlers that it takes over unchanged:
///
///       GRUBBIN_BIND_STATES(State, Hidden_Enter, Armed_Update);
class StateMachineTileObject : public TileObject {
 public:
  /// Builds the machine; no state is current afterwards.
  void Initialize();
  void Initialize(AnyState firstState);

  /// With `blockTheSameState` false, a change to the current state leaves it and enters it again.
  void ChangeState(AnyState newState, bool blockTheSameState = true);
  /// None before the first change.
  AnyState GetState() const { return myStateMachineEngine ? myStateMachineEngine->GetState() : AnyState(); }

  /// Throws when the template has none.
  StateMachineEngine& stateMachine();

 protected:
  struct StateBinding {
    const std::type_info& kind;
    std::vector<StateMapping> states;
  };

  virtual StateBinding BindStates() { return {typeid(StateMachineTileObject), {}}; }
};

}  // namespace grubbin
