#pragma once

#include "story/character.h"

// The figures that no quest needs.
namespace grubbin {

/// Says the same thing whenever it is tapped.
class SimpleTalker : public Character {
 public:
  GRUBBIN_STATES(State, Idle, Talk);
  GRUBBIN_BIND_STATES(State);

  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override { ChangeState(State::Talk); }

  void Idle_Enter() { Loop("idle"); }
  Sequence Talk_Enter();

 protected:
  /// What first sets the figure at rest.
  virtual Event<>& StartEvent() { return onFirstUpdate; }
};

/// Gives a kind of talker the handlers of its base.
template <class Kind>
class SimpleTalkerKind : public SimpleTalker {
  StateBinding BindStates() override { return {typeid(Kind), SimpleTalker::BindStates().states}; }
};

class Character_WoundedWorm : public SimpleTalkerKind<Character_WoundedWorm> {};
class Character_Gnomebutt : public SimpleTalkerKind<Character_Gnomebutt> {};
class Character_HobnailButt : public SimpleTalkerKind<Character_HobnailButt> {};
class Character_Sam : public SimpleTalkerKind<Character_Sam> {};
class Character_ButtBro : public SimpleTalkerKind<Character_ButtBro> {
 protected:
  Event<>& StartEvent() override { return onUse; }
};
class Character_Butterio : public SimpleTalkerKind<Character_Butterio> {};
class Character_Buttolas : public SimpleTalkerKind<Character_Buttolas> {};

/// Loses its "!" at the first tap, without a word.
class Character_FartyGrubbinhouse : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override { firstTalkDone = true; }
};

class Character_Centipede : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override { OnCharacterAwake(); }
};

/// A few lights that hover over one tile and then drift on to another.
class Character_Fireflies : public Character {
 public:
  GRUBBIN_STATES(State, Idle, Fly);
  GRUBBIN_BIND_STATES(State);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnGeneratedFirefly();

  void Idle_Enter();
  void Idle_Update();
  void Fly_Enter();
  void Fly_Update();

  /// How far they stray from where they were put.
  float radius = 4;
  float speed = 1;

 private:
  void OnUpdateAnimation();
  std::vector<Vec2> OpenPlacesAround() const;

  Vec2 originPosition_{0};
  Vec2 startPosition_{0};
  Vec2 targetPosition_{0};
  float progress_ = 0;
  float idleTimer_ = 0;
};

}  // namespace grubbin
