#pragma once

#include <vector>

#include "interface/ingame_button.h"

namespace grubbin {

class ShopSlot;
class UpgradeSlot;

/// Opens the shops. It keeps an eye on them too, and nudges the player when something new can be afforded.
class IngameCoinsButton : public IngameButton {
 public:
  enum class GoodType { None, Item, Upgrade, Scroll };

  void Describe(Fields& fields) override;
  void OnDisabled() override;
  void AwakeIngameButton() override;
  void UpdateIngameButton() override;
  void OnClick() override;

  /// With `fromAwake` it scans at once, and only takes note of what is affordable.
  void UpdateGoodsMessageText(bool fromAwake);
  void StopShowMessageSequence();
  /// Looks at one slot a frame.
  Sequence CheckNewGoodsSequence(bool fromAwake);
  Sequence ShowMessageTextSequence(GoodType type);

  Ref<Node> meshTutorial;
  Ref<Text> messageText;

  GoodType currentGoodType = GoodType::None;
  float checkForNewGoodsTimer = 0;
  bool checkNewgoodsInProgress = false;
  std::vector<Ref<UpgradeSlot>> upgradesThatCanBeBoughtOld;
  std::vector<Ref<ShopSlot>> scrollsThatCanBeBoughtOld;
  std::vector<Ref<ShopSlot>> itemsThatCanBeBoughtOld;
  SequenceHandle showMessageSequence;
  bool showMessageTextInProgress = false;

 private:
  template <class Slot>
  Sequence ScanShop(std::vector<Ref<Slot>> slots, std::vector<Ref<Slot>>* affordableOld, GoodType announcement);
  void OpenShop() const;

  Vec2 messageRestPosition_;
};

}  // namespace grubbin
