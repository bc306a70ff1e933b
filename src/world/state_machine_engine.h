#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/names.h"
#include "engine/scene/component.h"

namespace grubbin {

/// A value of whichever enumeration a machine was built for, or none. Compare it as it is: `GetState() == State::Idle`.
class AnyState {
 public:
  AnyState() = default;
  template <class State>
    requires std::is_enum_v<State>
  AnyState(State state) : type_(&typeid(State)), index_(static_cast<int>(state)), name_(EnumName(state)) {}

  explicit operator bool() const { return type_ != nullptr; }
  bool operator==(const AnyState& other) const { return index_ == other.index_ && (!type_ || other.IsA(*type_)); }

  template <class... States>
  bool IsOneOf(States... states) const {
    return ((*this == states) || ...);
  }

  template <class State>
  std::optional<State> As() const {
    return IsA(typeid(State)) ? std::optional(static_cast<State>(index_)) : std::nullopt;
  }

  bool IsA(const std::type_info& enumeration) const { return type_ && *type_ == enumeration; }
  int Index() const { return index_; }
  std::string_view Name() const { return name_; }

 private:
  const std::type_info* type_ = nullptr;
  int index_ = -1;
  std::string_view name_;
};

/// The handlers of one state; any of them may be empty.
struct StateMapping {
  AnyState state;
  std::function<Sequence()> Enter{};
  std::function<Sequence()> Exit{};
  std::function<void()> Update{};
  std::function<void()> LateUpdate{};
  std::function<void()> FixedUpdate{};
};

/// Runs the states of the `StateMachineTileObject` on its node, and hosts their Enter and Exit sequences.
class StateMachineEngine : public Component {
 public:
  /// An object's own frame step comes before that of its states, however its template orders the two.
  static constexpr int kStepPriority = 1;

  void Describe(Fields& fields) override;
  void FixedUpdate() override { Dispatch(&StateMapping::FixedUpdate); }
  void Update() override { Dispatch(&StateMapping::Update); }
  void LateUpdate() override { Dispatch(&StateMapping::LateUpdate); }

  /// One mapping for each value of the enumeration, in its order. No state is current afterwards.
  void Initialize(std::vector<StateMapping> states);
  /// Complete when it returns, unless the old state's Exit waits. It never stops a running Enter sequence.
  void ChangeState(AnyState newState, bool blockTheSameState = true);
  AnyState GetState() const { return currentState_; }

  /// Holds back the step handlers; states still change.
  bool paused = false;
  bool waitForPreviousEnterSequenceToEnd = false;

 private:
  const StateMapping& MappingOf(AnyState state) const { return stateLookup_[state.Index()]; }
  void Dispatch(std::function<void()> StateMapping::* handler);
  Sequence ChangeAfterExit(Sequence exit, AnyState newState, bool blockTheSameState);
  void EnterState(AnyState newState, bool blockTheSameState);
  Sequence EnterRoutine(Sequence enter);

  std::vector<StateMapping> stateLookup_;
  AnyState currentState_;
  bool changeInProgress_ = false;
  bool isEnterSequenceRunning_ = false;
};

}  // namespace grubbin
