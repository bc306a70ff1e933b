/*
 * Closes the inventory from its exit button, or swaps it for the options screen from its settings
 * button.
 */
#include "economy/inventory/inventory_buttons.h"

#include "economy/inventory_screen.h"
#include "front_end/menu_options_screen.h"

namespace grubbin {

void InventoryExitButton::OnClick() {
  // A hidden button does nothing.
  if (IsVisible()) InventoryScreen::Instance()->HideInventory(false);
}

void InventorySettingsButton::OnClick() {
  const auto inventory = InventoryScreen::Instance();
  inventory->HideInventory(true);
  inventory->optionsScreenInstance->Show(false);
}

}  // namespace grubbin
