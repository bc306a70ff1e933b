/*
 * Drives a state machine through small lamps whose handlers write a line into a list when they are
 * called. Each test builds a lamp with Make, changes its state, steps the engine and compares the
 * calls in order. TakeCalls empties the list as it returns it, so each comparison covers just what
 * happened since the one before.
 */
#include <gmock/gmock.h>

#include "support/test_engine.h"
#include "world/state_machine_tile_object.h"

namespace grubbin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lamp : public StateMachineTileObject {
 public:
  GRUBBIN_STATES(State, Off, On, Fading);
  GRUBBIN_BIND_STATES(State);

  void OnAwakeAndRegisterDelegates() override { Initialize(); }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  void Off_Enter() { calls.emplace_back("off enter"); }
  void Off_Exit() { calls.emplace_back("off exit"); }
  void On_Update() { calls.emplace_back("on update"); }
  void On_LateUpdate() { calls.emplace_back("on late"); }
  void On_FixedUpdate() { calls.emplace_back("on fixed"); }
  // This line must stay absent while an exit sequence holds the change: Update is silent then,
  // though the state is still Fading.
  void Fading_Update() { calls.emplace_back("fading update"); }
  Sequence Fading_Exit() { co_await Seconds(0.5f); }
  Sequence Fading_Enter() {
    co_await Seconds(1);
    calls.emplace_back("faded");
  }

  std::vector<std::string> calls;
};

class Candle : public Lamp {
 public:
  // Off_Exit is inherited and counts because it is listed here. Off_Enter is inherited too but not
  // listed, so entering Off adds no call.
  GRUBBIN_BIND_STATES(State, Off_Exit);
  void On_Update() { calls.emplace_back("flicker"); }
};

class ForgetfulLamp : public Lamp {};

class StateMachine : public testing::Test {
 protected:
  using State = Lamp::State;

  template <class Kind = Lamp>
  static Ref<Kind> Make() {
    const Ref<Node> node = Node::Create("lamp");
    // The engine component goes on first, so that it is there when the lamp calls Initialize() on
    // waking.
    node->AddComponent<StateMachineEngine>();
    return node->AddComponent<Kind>();
  }

  TestEngine engine;
};

TEST_F(StateMachine, ChangesInsideTheCallAndDispatchesUnlessPaused) {
  const Ref<Lamp> lamp = Make();
  EXPECT_FALSE(lamp->GetState());
  lamp->ChangeState(State::Off);
  lamp->ChangeState(State::Off);
  EXPECT_THAT(lamp->TakeCalls(), ElementsAre("off enter"));
  // With false as the second argument, a change to the current state leaves and enters it again
  // instead of being ignored.
  lamp->ChangeState(State::Off, false);
  EXPECT_THAT(lamp->TakeCalls(), ElementsAre("off exit", "off enter"));

  lamp->ChangeState(State::On);
  engine.Step();
  // Dropping the first step's calls leaves exactly one full step to compare.
  lamp->TakeCalls();
  engine.Step();
  EXPECT_THAT(lamp->TakeCalls(), ElementsAre("on fixed", "on update", "on late"));
  lamp->stateMachine().paused = true;
  engine.Step();
  EXPECT_THAT(lamp->TakeCalls(), IsEmpty());
}

TEST_F(StateMachine, AnExitSequenceHoldsTheChangeAndAnEnterSequenceOutlivesItsState) {
  const Ref<Lamp> lamp = Make();
  lamp->ChangeState(State::Fading);
  lamp->ChangeState(State::Off);
  // These steps must end within the half second of Fading_Exit. The 70 in all must pass the full
  // second of Fading_Enter, which runs on after Off has begun.
  engine.Step(25);
  EXPECT_EQ(lamp->GetState(), State::Fading);
  EXPECT_THAT(lamp->TakeCalls(), IsEmpty());
  engine.Step(45);
  EXPECT_THAT(lamp->TakeCalls(), ElementsAre("off enter", "faded"));
}

TEST_F(StateMachine, AKindHasOnlyTheHandlersThatItDeclaresOrLists) {
  const Ref<Candle> candle = Make<Candle>();
  candle->ChangeState(State::Off);
  candle->ChangeState(State::On);
  engine.Step();
  EXPECT_THAT(candle->TakeCalls(), ElementsAre("off exit", "flicker"));

  Make<ForgetfulLamp>();
  ExpectProblem("ForgetfulLamp lacks its own");
}

TEST_F(StateMachine, RefusesTheStatesOfAnotherEnumeration) {
  const Ref<Lamp> lamp = Make();
  lamp->ChangeState(State::Off);
  // A state is compared along with its enumeration, so a value of another one is never equal.
  EXPECT_NE(lamp->GetState(), PoolElementBehaviour::Region::None);
  EXPECT_THROW(lamp->ChangeState(PoolElementBehaviour::Region::None), std::logic_error);
}

}  // namespace
}  // namespace grubbin
