/*
 * Combines the conversation flag with the visibility of three screens, where a screen that does
 * not exist counts as not in front.
 */
#include "core/input/screens_in_front.h"

#include "economy/inventory_screen.h"
#include "economy/shop_folds_screen.h"
#include "front_end/menu_options_screen.h"
#include "story/conversation_manager.h"

namespace grubbin {

bool IsTalkOrMenuInFront() {
  const Ref<InventoryScreen> inventory = InventoryScreen::DoesInstanceExist();
  // The options are reached through the inventory, yet count even while the inventory itself is
  // not visible.
  const Ref<MenuOptionsScreen> options = inventory ? inventory->optionsScreenInstance : nullptr;
  const Ref<ShopFoldsScreen> shops = ShopFoldsScreen::DoesInstanceExist();
  return !*ConversationManager::endOfConversation || (inventory && inventory->visible) ||
         (options && options->isVisible) || (shops && shops->IsVisible());
}

}  // namespace grubbin
