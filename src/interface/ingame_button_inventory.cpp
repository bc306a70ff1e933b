/*
 * Opens the inventory on a click and blocks the hero's input and the button itself for one second,
 * while the update decides whether the button shows at all.
 */
#include "interface/ingame_button_inventory.h"

#include "economy/coin_shop_screen.h"
#include "economy/inventory_screen.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr std::string_view kClicking = "clicking";
constexpr std::string_view kInputToken = "ingame_button_inventory";
constexpr float kClickTime = 1;

}  // namespace

void IngameButtonInventory::OnDisabled() {
  // Input is released only if the click's blocker was still there, that is, when ClickSequence has
  // not reached its own release.
  if (enableBlockers.Remove(kClicking)) BlockHeroInput(kInputToken, false);
}

void IngameButtonInventory::UpdateIngameButton() {
  SetDisabledBy("cantbeclicked", IsHudBusy());
  const bool hasSomethingToShow = firstItemCollected || !IngameInterface::Instance()->IsFirstPoop();
  SetHiddenBy("ingamebuttoninventory", !hasSomethingToShow || CoinShopScreen::Instance()->visible);
}

void IngameButtonInventory::OnClick() {
  if (IsVisible()) Start(ClickSequence());
}

void IngameButtonInventory::SetFirstItemCollected() {
  // The exchange returns the old flag, so only the first call pulses.
  if (!std::exchange(firstItemCollected, true)) Pulse();
}

Sequence IngameButtonInventory::ClickSequence() {
  // This blocker also marks the click as unfinished for OnDisabled, so it has to span the same
  // time as the input block.
  AddEnableBlocker(kClicking);
  InventoryScreen::Instance()->ShowInventory(false);
  BlockHeroInput(kInputToken, true);
  StopHero();
  co_await Seconds(kClickTime);
  RemoveEnableBlocker(kClicking);
  BlockHeroInput(kInputToken, false);
}

}  // namespace grubbin
