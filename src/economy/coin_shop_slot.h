/*
 * Declares the shop slot that either plays an advert for coins or is paid for in coins and gems,
 * with fast travel marked by a flag.
 */
#pragma once

#include "economy/shop_slot.h"

namespace grubbin {

/// The town portal, or the advert that pays coins.
class CoinShopSlot : public ShopSlot {
 public:
  void Describe(Fields& fields) override;

  void OnClickAction() override;
  bool CanClick() const override;
  std::string GetPrizeText() const override;
  void ActionOnReward() override;
  void UpdateTexts() override;
  bool OpensFastTravel() const override { return getTeleport; }

  static void CloseCoinShop();
  void Refund() const;
  void AfterAdContunue();

  int coinsToGet = 0;
  int gemsToGet = 0;
  // Makes a paid click close the shop and open the world map.
  bool getTeleport = false;
  std::string descriptionText;
  Ref<Text> descriptionLabel;

 private:
  Sequence ActionOnAdWithAsyncWaiting();
};

}  // namespace grubbin
