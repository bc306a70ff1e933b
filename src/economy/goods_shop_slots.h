/*
 * Declares the slot that sells items and its two variants, for the item shop and the scroll shop.
 */
#pragma once

#include "economy/shop_slot.h"

namespace grubbin {

class StripShop;

/// An offer of items for coins and gems.
class GoodsShopSlot : public ShopSlot {
 public:
  void OnClickAction() override;
  bool CanClick() const override;
  void ActionOnReward() override;

 private:
  // The screen that CanClick asks whether it is being moved.
  virtual const StripShop& Shop() const = 0;
};

class ItemShopSlot : public GoodsShopSlot {
 public:
  void ActionOnReward() override;

 private:
  const StripShop& Shop() const override;
};

class ScrollShopSlot : public GoodsShopSlot {
 public:
  void ActionOnReward() override;

 private:
  const StripShop& Shop() const override;
};

}  // namespace grubbin
