/*
 * Adds the economy's screens, slots and buttons to a component registry in a single call. The
 * includes supply the types that Add takes as template arguments, so a new component needs both
 * its header here and its name in the list.
 */
#include "economy/components.h"

#include "economy/coin_shop_screen.h"
#include "economy/coin_shop_slot.h"
#include "economy/debug_upgrades.h"
#include "economy/goods_shop_slots.h"
#include "economy/inventory/inventory_buttons.h"
#include "economy/inventory/inventory_slots.h"
#include "economy/inventory/slot_rows.h"
#include "economy/inventory_screen.h"
#include "economy/item_shop_screen.h"
#include "economy/recipe_screen.h"
#include "economy/reward_shop_screen.h"
#include "economy/rewarded_ad.h"
#include "economy/scroll_shop_screen.h"
#include "economy/shop_buttons.h"
#include "economy/shop_folds_screen.h"
#include "economy/shop_screen_extension.h"
#include "economy/shop_slot.h"
#include "economy/tab_button.h"
#include "economy/upgrade_buttons.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "economy/wheel/wheel_parts.h"
#include "economy/wheel_of_fartune_screen.h"
#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterEconomyComponents(ComponentRegistry& registry) {
  // The names are in alphabetical order with capitals before small letters, so ItemShopSlot comes
  // before Itemslot and RewardShopScreen before RewardedAd. Base types such as InventorySlot and
  // ShopSlot are listed as well as the types derived from them.
  registry
      .Add<CoinShopScreen, CoinShopSlot, DebugUpgrades, ExitButtonFromShops, Fartslot, FartslotsSubscreen,
           GoodsShopSlot, InventoryExitButton, InventoryScreen, InventorySettingsButton, InventorySlot, ItemShopScreen,
           ItemShopSlot, Itemslot, LockableSlot, Poopslot, PoopslotsSubscreen, RecipeScreen, RewardShopScreen,
           RewardedAd, ScrollShopScreen, ScrollShopSlot, ShopFold, ShopFoldsScreen, ShopScreenExtension, ShopSlot,
           SlotRow, TabButton, UpgradeButtonBuy, UpgradeFold, UpgradeShopScreen, UpgradeSlot, WheelOfFartuneExitButton,
           WheelOfFartuneScreen, WheelOfFartuneStartButton, WheelPrizeSlot>();
}

}  // namespace grubbin
