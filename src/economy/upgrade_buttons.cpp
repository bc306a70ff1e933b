/*
 * Handles the tabs of the upgrade screen and its buy button. A click on a tab clears the details,
 * greys the tabs and then activates its own, which brings up its tree and slots. The buy button
 * passes a click on to myUpgradeSlot or, when disabled, may offer the way to the coin shop.
 */
#include "economy/upgrade_buttons.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/shop_folds_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/menu_button_switcher.h"
#include "interface/play_state.h"

namespace grubbin {

void UpgradeFold::Describe(Fields& fields) {
  TabButton::Describe(fields);
  fields("tree", tree);
  fields("slotsInFold", slotsInFold);
  fields("notAccessibleText", notAccessibleText);
  fields("recipeName", recipeName);
  fields("headerText", headerText);
  fields("headerTextId", headerTextId);
  fields("padButtonFirstSelect", padButtonFirstSelect);
}

void UpgradeFold::SetTreeActive(bool active) {
  foldVisible = active;
  tree->SetActive(active);
  // The notice appears only while the tab is active and its recipe is not accessible.
  if (notAccessibleText) notAccessibleText->SetEnabled(active && !IsRecipeAccessible(recipeName));
  if (headerText) headerText->SetEnabled(active);
}

void UpgradeFold::SetGreyed() { SetTreeActive(false); }

void UpgradeFold::SetActiveFold() {
  SetTreeActive(true);
  for (const auto& slot : slotsInFold) slot->Show();
  if (notAccessibleText) notAccessibleText->text = Localised("upgradescreen_poopnotaccesibleyet");
  if (headerText) headerText->text = Localised(headerTextId);
}

void UpgradeFold::OnClick() {
  // Unlike a shop's tab, the active one does nothing even on a pad.
  if (IsShopBusy() || foldVisible) return;
  const auto shop = UpgradeShopScreen::Instance();
  shop->SetDetails(nullptr);
  shop->SetAllFoldsGreyed();
  SetActiveFold();
  PlayInterfaceSound("fold_upgrade_screen");
  padButtonFirstSelect->SetFirstSelection();
  // Or the pad's focus would stand on an upgrade that A does not buy.
  if (InputManager::IsPad()) shop->SetDetails(padButtonFirstSelect->GetNode().GetComponent<UpgradeSlot>());
}

void UpgradeButtonBuy::Describe(Fields& fields) {
  IngameButton::Describe(fields);
  fields("label", label);
}

bool UpgradeButtonBuy::Show(std::string_view blocker) {
  label->text = Localised("upgradescreen_upgrade");
  const bool changed = IngameButton::Show(blocker);
  // Read after the base call: another blocker may still hide the button, and then the label must
  // stay hidden too.
  label->SetEnabled(isVisible);
  return changed;
}

bool UpgradeButtonBuy::Hide(std::string_view blocker) {
  label->SetEnabled(false);
  return IngameButton::Hide(blocker);
}

bool UpgradeButtonBuy::IsTouchInRadius() { return spriteRendererBackground->Bounds().Contains(TakeTouchPoint()); }

void UpgradeButtonBuy::OnClick() {
  // A popup or a discovery card lies over the button, and the tap is theirs.
  if (ShopFoldsScreen::Instance()->IsEnterCooldownActive() || IsPopupOpen() || IsDiscoveryShowing()) return;
  // Enabled and visible are separate states: a disabled button still answers a click, while an
  // enabled one that is hidden only logs.
  if (!IsEnabled()) {
    OnClickDisabled();
  } else if (IsVisible()) {
    // myUpgradeSlot must be set whenever the button is both enabled and visible.
    myUpgradeSlot->MakeUpgrade();
  } else {
    LogInfo("ERROR: myUpgradeSlot.MakeUpgrade(); cannot be invoked");
  }
}

void UpgradeButtonBuy::OnClickDisabled() {
  // On a pad the button shakes and no popup opens, whatever the reason for its being disabled.
  if (InputManager::IsPad()) return Shake();
  // A purchase disables the button while it runs, and that is no want of coins.
  if (UpgradeShopScreen::Instance()->upgradeInProgress || IsDiscoveryShowing()) return;
  // More coins would not open a locked upgrade, so the popup is kept for unlocked ones.
  if (myUpgradeSlot && !myUpgradeSlot->IsLocked()) ShopFoldsScreen::Instance()->StartNotEnoughCoinsPopup();
}

}  // namespace grubbin
