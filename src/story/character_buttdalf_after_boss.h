#pragma once

#include "story/character.h"

namespace grubbin {

/// The wizard as the final boss spits him out.
class Character_ButtdalfAfterBoss : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;

  /// He thanks the hero, hands over what he carries and disappears.
  Sequence AfterFinalBossSequence();
  Sequence WaitForMutantSequence();

  bool mutantInProgress = false;
};

}  // namespace grubbin
