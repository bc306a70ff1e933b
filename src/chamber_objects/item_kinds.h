#pragma once

#include <string>
#include <vector>

#include "chamber_objects/item.h"

namespace grubbin {

class Item_Regular : public Item {};
class Item_Mushroom : public Item {};
class Item_Symphony : public Item {};

/// Heals instead of going into the inventory, and stays where it is while the hero is well.
class Item_Heart : public Item_Regular {
 public:
  void Describe(Fields& fields) override;
  bool CanBeCollected() override;
  void OnCollectItem() override;

  int heartHalvesToHeal = 2;
};

/// Has a hand point at it while the hero is near.
class Item_RegularTutorial : public Item {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnCollectItem() override;

  Ref<Node> meshTutorial;

 private:
  void UpdateHand();
};

/// Goes into the purse. It may spin as a flip-book.
class Item_CoinGem : public Item {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnCollectItem() override;

  int coinsValue = 1;
  int gemsValue = 0;
  bool frameAnimation = true;
  std::vector<Sprite> sprites;
  /// In frames a second.
  float fpsTimer = 8;

 private:
  void OnCoinAnimationUpdate();

  float timer_ = 0;
  std::size_t frame_ = 0;
};

/// Holds what found no tile of its own. Each thing in it acts as if it had been picked up by itself.
class Item_Bag : public Item {
 public:
  void OnCollectItem() override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  /// An id without a count is there once.
  void SetContainingItems(std::vector<std::string> items, std::vector<int> itemsCounter);

  std::vector<std::string> containItems;
  std::vector<int> containItemsCounter;
};

}  // namespace grubbin
