/*
 * Sells items for coins and gems in the item and scroll shops. The shared base spends the price on
 * a click and opens the reward screen; ActionOnReward hands over the items, and each subclass
 * names its shop and adds its own finish, a sound or a refresh of the fart buttons.
 */
#include "economy/goods_shop_slots.h"

#include "chamber_objects/item.h"
#include "core/sounds_for_tile_object.h"
#include "economy/item_shop_screen.h"
#include "economy/reward_shop_screen.h"
#include "economy/scroll_shop_screen.h"
#include "economy/shop_screen_extension.h"
#include "hero/player.h"
#include "interface/ingame_farts_panel.h"
#include "interface/play_state.h"

namespace grubbin {

bool GoodsShopSlot::CanClick() const { return !IsRewardShowing() && !Shop().shopScreenExtension->IsInMovingMode(); }

void GoodsShopSlot::OnClickAction() {
  if (!mySlotEnabled) return;
  Player::SpendCoins(costInCoins);
  Player::SpendGems(costInGems);
  RewardShopScreen::Instance()->ShowRewardWith(this);
}

void GoodsShopSlot::ActionOnReward() {
  // The two lists run in parallel, so itemsToGetCount needs at least as many entries as
  // itemsToGet.
  for (std::size_t i = 0; i < itemsToGet.size(); ++i)
    Player::AddItemToInventory(itemsToGet[i]->elementId, itemsToGetCount[i]);
}

const StripShop& ItemShopSlot::Shop() const { return *ItemShopScreen::Instance(); }

void ItemShopSlot::ActionOnReward() {
  GoodsShopSlot::ActionOnReward();
  Player::Instance()->soundsForObject->Play("collect");
}

const StripShop& ScrollShopSlot::Shop() const { return *ScrollShopScreen::Instance(); }

void ScrollShopSlot::ActionOnReward() {
  GoodsShopSlot::ActionOnReward();
  IngameFartsPanel::Instance()->RefreshFartButons();
}

}  // namespace grubbin
