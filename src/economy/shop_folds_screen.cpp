/*
 * Runs the frame around the shops and decides which shop is open. A tab's click ends in SwitchTo,
 * which closes the other shops and opens one; a shop built on StripShop then calls back into
 * ShowShopFoldsScreen with its tab's id, which marks the tab and refreshes the counters. Tokens
 * keep apart the separate reasons for hiding or disabling the exit button. The frame stays hidden
 * from its creation until a shop opens it, and Update serves the cooldown and the pad's shoulder
 * buttons.
 */
#include "economy/shop_folds_screen.h"

#include "core/input_manager.h"
#include "economy/coin_shop_screen.h"
#include "economy/item_shop_screen.h"
#include "economy/scroll_shop_screen.h"
#include "economy/shop_buttons.h"
#include "economy/upgrade_shop_screen.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "interface/ingame_popup.h"
#include "interface/ingame_resource.h"
#include "interface/interface.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "main";
constexpr float kEnterCooldown = 0.6f;
/// Closes the gap of the first tab, which a pad does without.
const Vec2 kTabsPlaceWithPad{-1.2f, 0};

}  // namespace

void ShopFoldsScreen::Describe(Fields& fields) {
  fields("shopFolds", shopFolds);
  fields("exitButton", exitButton);
  fields("poopcoinsIndicator", poopcoinsIndicator);
  fields("gemsIndicator", gemsIndicator);
  fields("padHints", padHints);
  fields("background", background);
}

void ShopFoldsScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, &ShopFoldsScreen::Reset);
  // Sets the starting state, so IngameInterface and its coinsButton2 must exist by now.
  HideShopFoldsScreen();
}

void ShopFoldsScreen::Reset() {
  SetFoldsAndExitVisible(true);
  HideShopFoldsScreen();
}

void ShopFoldsScreen::ShowShopFoldsScreen(std::string_view idToActive) {
  isVisible = true;
  GreyLights();
  IngameMap::Instance()->SetVisible(false);
  background->SetActive(true);
  exitButton->Show(kToken);
  // Clears a hide left under the upgrade token, which showing under the main token would not lift.
  exitButton->Show(ExitButtonFromShops::kUpgrading);
  exitButton->RemoveEnableBlocker(kToken);
  poopcoinsIndicator->Show(Player::GetCollectedCoins());
  gemsIndicator->Show(Player::GetCollectedGems());
  for (const auto& fold : shopFolds) fold->Show(kToken);
  Activate(GetFoldWith(idToActive));
  SetEnterCoolDown();

  const bool withPad = InputManager::IsPad();
  padHints->SetActive(withPad);
  Node& firstTab = shopFolds.front()->GetNode();
  firstTab.SetActive(!withPad);
  // Both cases set the place, so a change between pad and touch takes effect the next time the
  // frame opens.
  firstTab.Parent()->SetLocalPosition(withPad ? kTabsPlaceWithPad : Vec2(0));
  if (withPad) shopFolds.front()->SetGreyed();
}

void ShopFoldsScreen::HideShopFoldsScreen(bool leaveExitButton) {
  isVisible = false;
  RestoreLights();
  background->SetActive(false);
  // Even an exit button that stays in sight is disabled below, until the next ShowShopFoldsScreen.
  if (!leaveExitButton) exitButton->Hide(kToken);
  exitButton->AddEnableBlocker(kToken);
  poopcoinsIndicator->Hide();
  gemsIndicator->Hide();
  padHints->SetActive(false);
  for (const auto& fold : shopFolds) fold->Hide(kToken);
  IngameInterface::Instance()->coinsButton2->UpdateGoodsMessageText(true);
}

// With a null tab, as GetFoldWith gives for an unknown id, the whole row ends up greyed and no
// sound plays.
void ShopFoldsScreen::Activate(Ref<ShopFold> active) {
  for (const auto& fold : shopFolds) {
    if (fold == active) {
      fold->SetActiveFold();
    } else {
      fold->SetGreyed();
    }
  }
}

void ShopFoldsScreen::RefreshResourcesNumbers() {
  poopcoinsIndicator->SetResourceValue(Player::GetCollectedCoins());
  gemsIndicator->SetResourceValue(Player::GetCollectedGems());
}

void ShopFoldsScreen::SetEnterCoolDown() { enterCooldown = kEnterCooldown; }

void ShopFoldsScreen::SetFoldsAndExitVisible(bool shown) {
  exitButton->GetNode().SetActive(shown);
  for (const auto& fold : shopFolds) fold->GetNode().SetActive(shown);
}

Ref<ShopFold> ShopFoldsScreen::GetFoldWith(std::string_view id) const {
  const auto found = std::ranges::find_if(shopFolds, [id](const auto& fold) { return fold->id == id; });
  return found == shopFolds.end() ? nullptr : *found;
}

void ShopFoldsScreen::Update() {
  // Runs on below zero and also while the frame is hidden; only the sign matters.
  enterCooldown -= kFrameTime;
  if (isVisible && InputManager::IsPad() && !IsRewardShowing() && !TabButton::IsShopBusy()) CycleTabs();
}

// Moves one step per button and wraps round between the last tab and the second. With four tabs,
// RB on index 3 gives 4 and so 1; LB on index 1 gives 0 and so 3. Both buttons together cancel
// out, and the tab stays.
void ShopFoldsScreen::CycleTabs() {
  const auto input = InputManager::Instance();
  const auto found = std::ranges::find_if(shopFolds, [](const auto& fold) { return fold->IsActive(); });
  const int active = found == shopFolds.end() ? -1 : static_cast<int>(found - shopFolds.begin());
  int next = active + static_cast<int>(input->GetRBButton()) - static_cast<int>(input->GetLBButton());
  // The first tab is the hidden one.
  if (next < 1) next = Count(shopFolds) - 1;
  if (next >= Count(shopFolds)) next = 1;
  if (next != active) shopFolds[next]->OnClick();
}

void ShopFoldsScreen::CloseShopsBut(std::string_view id) {
  if (id != "items") ItemShopScreen::Instance()->HideItemShopScreen();
  if (id != "scrolls") ScrollShopScreen::Instance()->HideScrollShopScreen();
  if (id != "upgrades") UpgradeShopScreen::Instance()->HideUpgradeScreen();
  if (id != "coins") CoinShopScreen::Instance()->HideCoinShopScreen();
}

void ShopFoldsScreen::SwitchTo(std::string_view id) {
  // Closing comes first: hiding the scroll shop, for one, restores the lights, which would undo
  // the greying done by a shop just opened. An unknown id closes all four shops and opens none.
  CloseShopsBut(id);
  if (id == "items") ItemShopScreen::Instance()->ShowItemShopScreen();
  if (id == "scrolls") ScrollShopScreen::Instance()->ShowScrollShopScreen();
  if (id == "upgrades") UpgradeShopScreen::Instance()->ShowUpgradeScreen();
  if (id == "coins") CoinShopScreen::Instance()->ShowCoinShopScreen();
}

Sequence ShopFoldsScreen::PopupWithNotEnoughtCoins() {
  const auto popup = IngamePopup::Instance();
  popup->Show("popup_notenoughcoins_text", "popup_universal_accept", "popup_universal_cancel");
  co_await popup->WaitForPopup();
  // Read only after the wait, when the player has answered.
  if (popup->popupAccept) SwitchTo("coins");
}

}  // namespace grubbin
