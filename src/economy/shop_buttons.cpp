/*
 * Turns taps on a shop's tab or on the exit button into calls on ShopFoldsScreen, and refuses them
 * while something lies over the shops.
 */
#include "economy/shop_buttons.h"

#include "core/input_manager.h"
#include "economy/shop_folds_screen.h"
#include "engine/resources/fields.h"
#include "interface/play_state.h"

namespace grubbin {

void ShopFold::Describe(Fields& fields) {
  TabButton::Describe(fields);
  fields("id", id);
  fields("soundIdToPlay", soundIdToPlay);
}

bool ShopFold::IsTouchInRadius() { return !IsRewardShowing() && TabButton::IsTouchInRadius(); }

void ShopFold::SetActiveFold() {
  foldVisible = true;
  // A tab with no sound id becomes active silently.
  if (!soundIdToPlay.empty()) PlayInterfaceSound(soundIdToPlay);
}

void ShopFold::OnClick() {
  // A pad may pick the active tab again, which reopens its shop; a tap on the active tab does
  // nothing.
  if (!IsShopBusy() && (!foldVisible || InputManager::IsPad())) ShopFoldsScreen::SwitchTo(id);
}

void ExitButtonFromShops::UpdateIngameButton() { SetHiddenBy("reward", IsRewardShowing()); }

void ExitButtonFromShops::OnClick() {
  const auto frame = ShopFoldsScreen::Instance();
  if (!IsVisible() || frame->IsEnterCooldownActive() || IsRewardShowing() || IsDiscoveryShowing() || IsPopupOpen())
    return;
  ShopFoldsScreen::CloseShopsBut("");
  frame->HideShopFoldsScreen();
}

}  // namespace grubbin
