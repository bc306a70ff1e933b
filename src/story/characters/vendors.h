#pragma once

#include <functional>
#include <vector>

#include "chamber_objects/items_dropper.h"
#include "story/character.h"

namespace grubbin {

/// A figure whose talk ends at its shop. It shows no "!" while a quest's marker points at it anyway.
class Vendor : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override { OnCharacterAwake(); }
  bool CanShowExplanationMark() override;

  /// A gift, in one bag that flies to the hero.
  void DropItems(const std::vector<Ref<Item>>& items, std::vector<int> itemsCount);

 protected:
  /// The quest that sends the hero here.
  virtual std::string_view QuestToMe() const = 0;
  virtual void ShopAction() const = 0;

  void TalkAndOpenShop(std::vector<std::string> entries);
  void DropBag(ItemIds ids, std::vector<int> counts);
};

/// The farmer, who sells ingredients in town.
class Character_Grosswold : public Vendor {
 public:
  void OnTouchAction() override;

 private:
  std::string_view QuestToMe() const override;
  void ShopAction() const override;
};

/// Sells fart scrolls, and trades a roll of paper for flowers.
class Character_Lorella : public Vendor {
 public:
  void OnTouchAction() override;

 private:
  std::string_view QuestToMe() const override;
  void ShopAction() const override;
};

/// Sells upgrades.
class Character_Necromant : public Vendor {
 public:
  void OnTouchAction() override;
  void DropCoins(int coins) { DropBag({"Items/Coin"}, {coins}); }

 private:
  std::string_view QuestToMe() const override;
  void ShopAction() const override;
};

}  // namespace grubbin
