#pragma once

#include "economy/shop_slot.h"
#include "interface/ingame_button.h"

namespace grubbin {

/// What the reward popup shows for one prize of the wheel.
class WheelPrizeSlot : public ShopSlot {
 public:
  void Describe(Fields& fields) override;
  void UpdateTexts() override;

  std::string descriptionText;
  Ref<Text> descriptionLabel;
};

class WheelOfFartuneStartButton : public IngameButton {
 public:
  bool Show(std::string_view blocker) override;
  bool IsTouchInRadius() override;
  void OnClick() override;
};

class WheelOfFartuneExitButton : public IngameButton {
 public:
  void OnClick() override;
};

}  // namespace grubbin
