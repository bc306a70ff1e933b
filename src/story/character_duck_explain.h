#pragma once

#include <string>

#include "story/character.h"

namespace grubbin {

/// The guide, called up on the spot to explain one thing. It stays in the chamber afterwards, hidden.
class Character_DuckExplain : public Character {
 public:
  GRUBBIN_STATES(State, AfterTalkWithGate, UseKey, ChangePoopExplain, CustomText, Hidden);
  GRUBBIN_BIND_STATES(State);

  /// Creates a hidden duck on a free tile around the hero; none when there is none.
  static Ref<Character_DuckExplain> CreateNearHero();
  /// Calls up a duck that says this conversation, on that tile or else around the hero, and ends when it is gone again,
  /// or at once when no duck can be made there.
  static Sequence Say(std::string conversationName, Ref<Tile> tile = {});

  void OnAwakeAndRegisterDelegates() override;
  /// Takes at least one frame.
  Sequence WaitTillHidden();

  Sequence AfterTalkWithGate_Enter();
  Sequence UseKey_Enter();
  Sequence ChangePoopExplain_Enter();
  Sequence CustomText_Enter();
  void Hidden_Enter();

  /// The conversation of the state `CustomText`.
  std::string customText;
  bool useKeyInProgress = false;

 private:
  Sequence Explain(std::string hudToken, std::string conversationName);
};

}  // namespace grubbin
