/*
 * Saves the world from the options and leads back to town, to the title or out of a screen.
 * Leaving for the title is the longest path: it asks, saves, holds play, waits for the save icon
 * and then loads the menu scene. The button that closes a screen also follows the inventory's exit
 * button while in play, by comparing positions after each update.
 */
#include "front_end/buttons/leaving_buttons.h"

#include "economy/inventory_screen.h"
#include "front_end/menu_button_switcher.h"
#include "front_end/titlescreen.h"
#include "hero/player.h"
#include "interface/ingame_button.h"
#include "interface/ingame_popup.h"
#include "interface/play_state.h"
#include "saves/fake_prefs.h"
#include "saves/save_slots_manager.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {

Sequence MenuButton_Save::OnClickUp() {
  // Without a generator there is no world to save, and the click does nothing, not even a sound.
  if (const auto generator = WorldGenerator::DoesInstanceExist()) {
    generator->RememberWorldAsAChamberLow("Save from menu");
    // The fanfare is for a save that worked: one that failed is told, however often it has been before.
    if (FakePrefs::SavedAsAsked()) PlayInterfaceSound("fanfare");
  }
  co_return;
}

Sequence MenuButton_ReturnToTown::OnClickUp() {
  if (!WorldGenerator::DoesInstanceExist()) co_return;
  InventoryScreen::Instance()->HideInventory(false);
  myOptionsScreen->Hide();
  // Started but not awaited, so this click ends at once while the portal sequence goes on.
  Player::Instance()->StartCreatePortalSequence(kTownChamberId);
}

Sequence MenuButton_MainMenu::OnClickUp() {
  const auto popup = IngamePopup::Instance();
  myOptionsScreen->SetEnable(false);
  popup->Show("menu_popupreturntomenu_text", "menu_popupdeleteslot_accept", "menu_popupdeleteslot_cancel");
  co_await popup->WaitForPopup();
  // Enabled again before the answer is read, so that a refusal leaves a usable screen.
  myOptionsScreen->SetEnable(true);
  if (!popup->GetAcceptState()) co_return;

  myOptionsScreen->Hide();
  WorldGenerator::Instance()->RememberWorldAsAChamberLow("On return to mainmenu");
  *MenuButtonSwitcher::selectedMenuButton = nullptr;
  GreyLights();
  // Nothing that happened from here on would be saved.
  HoldPlay("mainmenu");
  // The scene must not change while the save icon still shows a save in progress.
  co_await Until([] { return !SaveSlotsManager::Instance()->IsSaveIconInProgress(); });
  Stage::LoadScene("menu");
}

// Takes its place before it is first seen; it never refuses to appear.
bool MenuButton_BackToMainMenu::OnMenuButtonVisible(bool shown) {
  if (shown && IsInGame()) PlaceOnTheExit();
  return true;
}

void MenuButton_BackToMainMenu::LateUpdate() {
  if (!visible || !IsInGame()) return;
  // An exact comparison is enough, because exitPosition_ is a copy of this very value and differs
  // only once the exit has moved.
  if (InventoryScreen::Instance()->ingameButtonInventoryExit->GetNode().Position() == exitPosition_) return;
  PlaceOnTheExit();
  RefreshStartPosition();
}

void MenuButton_BackToMainMenu::PlaceOnTheExit() {
  exitPosition_ = InventoryScreen::Instance()->ingameButtonInventoryExit->GetNode().Position();
  GetNode().SetPosition(exitPosition_);
}

Sequence MenuButton_BackToMainMenu::OnClickUp() {
  // On the title the click has no effect until the start has completed.
  if (IsInGame()) {
    myOptionsScreen->CloseInGame();
  } else if (const auto title = Titlescreen::Instance(); title->IsStartCompleted()) {
    title->HideScreens();
    title->SetVisibleMainMenu(true);
  }
  co_return;
}

}  // namespace grubbin
