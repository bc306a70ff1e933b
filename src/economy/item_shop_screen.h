#pragma once

#include "economy/strip_shop_screen.h"

namespace grubbin {

/// The shop that sells ingredients.
class ItemShopScreen : public SingletonBehaviour<ItemShopScreen>, public StripShop {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override { UpdateStrip(); }

  void ShowItemShopScreen(bool withResetOffset = true);
  /// Takes effect in the next frame.
  void HideItemShopScreen(bool unpauseGamePlay = true);

  Slots coinShopSlots;

 private:
  Sequence HideSequence();

  SequenceHandle hideSequence_;
};

}  // namespace grubbin
