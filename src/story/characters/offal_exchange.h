#pragma once

#include <string>
#include <vector>

#include "story/character.h"

namespace grubbin {

class Character_Bowl;

/// The rescued dog, who eats the offal at his bowl and pays for it from the other end.
class Character_Rufus : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;

  /// Refused while he is still at it.
  void DropCoins(int coins, Ref<Character_Bowl> bowl);
  bool IsDroppingCoinsInProgress() const { return drop_.IsRunning(); }

 private:
  Sequence RufusPoop(int coins, Ref<Character_Bowl> bowl);
  Wait Eat(int bites);

  SequenceHandle drop_;
};

/// The dog's talking bowl. It sends the hero to rescue him, and afterwards buys offal.
class Character_Bowl : public Character {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;
  bool CanShowExplanationMark() override;

  /// For a chamber that starts with the dog at home.
  bool forceCompleRescueRufus = false;

 private:
  struct Offal {
    Ref<Item> item;
    int count = 0;
  };

  static std::vector<Offal> GetOffalsForExchange();
  /// In whole coins.
  static int CalculateOffalToCoinsExchangeValue(const std::vector<Offal>& offal);
  static void ConsumeOffalForExchange(const std::vector<Offal>& offal);
  static bool CanHeroTrade() { return CalculateOffalToCoinsExchangeValue(GetOffalsForExchange()) > 0; }

  void OnGeneratedDelegate();
  void OnConversationEventDelegate(const std::string& answer);

  Ref<Character_Rufus> rufus_;
};

}  // namespace grubbin
