#pragma once

#include <string>

#include "chamber_objects/items_dropper.h"
#include "story/character.h"

namespace grubbin {

/// Runs a game of chance: coins in, and a gem, carrots or crawler legs out.
class Character_Fartham : public Character {
 public:
  struct Prize {
    /// Names the animation: "reward" and this number.
    int kind = 0;
    ItemIds items;
  };

  static Prize DrawPrize();

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;
  bool CanShowExplanationMark() override { return CanHeroPay(); }

  int coinsToPlay = 30;
  /// With a pad, which has no coin shop.
  int coinsToPlayPremium = 20;

 private:
  bool CanHeroPay() const;
  void OnConversationEventDelegate(const std::string& answer);
  Sequence WaitToDrop(ItemIds itemsToDrop);
};

}  // namespace grubbin
