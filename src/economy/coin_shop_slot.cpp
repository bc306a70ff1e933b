/*
 * Handles a press on a coin shop slot. An advert slot goes through ActionOnAdWithAsyncWaiting,
 * which switches the shop off, and AfterAdContunue, which shows the reward if the advert gave a
 * result and switches the shop on again. A priced slot spends its cost at once, then opens the
 * reward screen or, for a teleport, the world map. Play held under kWaitToken has to be released
 * under the same token.
 */
#include "economy/coin_shop_slot.h"

#include "economy/coin_shop_screen.h"
#include "economy/reward_shop_screen.h"
#include "economy/rewarded_ad.h"
#include "economy/shop_folds_screen.h"
#include "economy/shop_screen_extension.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/play_state.h"
#include "interface/world_map_screen.h"

namespace grubbin {
namespace {

constexpr std::string_view kWaitToken = "coinshopwait";

}  // namespace

void CoinShopSlot::Describe(Fields& fields) {
  ShopSlot::Describe(fields);
  fields("coinsToGet", coinsToGet);
  fields("gemsToGet", gemsToGet);
  fields("getTeleport", getTeleport);
  fields("descriptionText", descriptionText);
  fields("descriptionLabel", descriptionLabel);
}

std::string CoinShopSlot::GetPrizeText() const { return "+" + PriceText(coinsToGet, gemsToGet, true); }

void CoinShopSlot::UpdateTexts() {
  nameLabel->text = GetNameText();
  costLabel->text = GetCostString();
  if (prizeLabel) prizeLabel->text = GetPrizeText();
  SetLabel(descriptionLabel, descriptionText);
  SetLabel(purchaseLabel, "coinsshopslot_purchase");
  UpdateSlotEnabled();
}

bool CoinShopSlot::CanClick() const {
  return !IsRewardShowing() && !CoinShopScreen::Instance()->shopScreenExtension->IsInMovingMode();
}

void CoinShopSlot::OnClickAction() {
  const auto frame = ShopFoldsScreen::Instance();
  if (frame->IsEnterCooldownActive()) return;
  frame->SetEnterCoolDown();
  if (type == Type::Ad) {
    CoinShopScreen::Instance()->Start(ActionOnAdWithAsyncWaiting());
    return;
  }
  // A slot needs a positive price that can be paid. A free one lands here too, and the shop closes
  // with nothing spent.
  if ((costInCoins <= 0 && costInGems <= 0) || !IsSlotCanBeEnabledBecauseOfCosts()) {
    LogError("Coin shop error - do tego nie powinno dojsc");
    return CloseCoinShop();
  }

  if (costInGems > 0) Player::SpendGems(costInGems);
  if (costInCoins > 0) Player::SpendCoins(costInCoins);
  if (!getTeleport) return RewardShopScreen::Instance()->ShowRewardWith(this);
  CloseCoinShop();
  WorldMapScreen::Instance()->Show(true);
}

Sequence CoinShopSlot::ActionOnAdWithAsyncWaiting() {
  HoldPlay(kWaitToken);
  CoinShopScreen::Instance()->SetBuyProcessing(true);
  // Leaves a frame with the controls already off before the advert starts.
  co_await NextFrame();
  RewardedAd::Instance()->StartAd2("coinshop", [self = Ref(this)] { self->AfterAdContunue(); });
}

void CoinShopSlot::AfterAdContunue() {
  if (RewardedAd::Instance()->adResult) RewardShopScreen::Instance()->ShowRewardWith(this, true);
  // Runs with or without a result, or the shop would stay switched off and play held.
  CoinShopScreen::Instance()->SetBuyProcessing(false);
  ReleasePlay(kWaitToken);
}

void CoinShopSlot::ActionOnReward() {
  if (type == Type::Ad) {
    Player::CollectCoins(coinsToGet);
    ShopFoldsScreen::Instance()->RefreshResourcesNumbers();
  }
  // The reward may have made the first slot affordable; it hops only when it turns from disabled
  // to enabled.
  const Ref<ShopSlot> first = CoinShopScreen::Instance()->coinShopSlots.front();
  const bool wasEnabled = first->IsSlotEnabled();
  first->UpdateSlotEnabled();
  if (int hopping = 0; !wasEnabled && first->IsSlotEnabled()) first->OnShow(hopping);
}

void CoinShopSlot::CloseCoinShop() {
  ShopFoldsScreen::Instance()->HideShopFoldsScreen();
  CoinShopScreen::Instance()->HideCoinShopScreen();
}

// Adds back the price that OnClickAction takes, without checking that it was taken, so call it
// once per paid click.
void CoinShopSlot::Refund() const {
  if (costInCoins > 0) Player::CollectCoins(costInCoins);
  if (costInGems > 0) Player::CollectGems(costInGems);
}

}  // namespace grubbin
