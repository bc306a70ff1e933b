/*
 * Handles the clicks of the main menu and the consent popup, mostly by passing them on to
 * Titlescreen. The buttons that open a screen first have the title make room for it and then show
 * it. The others reload the menu scene, open a web address or record the consent.
 */
#include "front_end/buttons/title_buttons.h"

#include "engine/resources/fields.h"
#include "engine/services/services.h"
#include "front_end/menu_credits_screen.h"
#include "front_end/menu_options_screen.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "saves/save_slots_manager.h"

namespace grubbin {

Sequence MenuButton_StartGame::OnClickUp() {
  const auto title = Titlescreen::Instance();
  // Clears the adventure mode before the slots appear, so that an earlier choice doesn't carry
  // over into a normal start.
  SaveSlotsManager::Instance()->SetAdventumeMode("");
  title->MakeRoomFor(*title->slotsScreenInstance);
  title->slotsScreenInstance->Show(MenuSlotsScreen::Type::StartGame);
  co_return;
}

Sequence MenuButton_Options::OnClickUp() {
  const auto title = Titlescreen::Instance();
  // The title's cog stays over the slots, which must not be left with a question or a transfer open.
  if (title->slotsScreenInstance->IsBusy()) co_return;
  title->HideScreens();
  title->MakeRoomFor(*title->optionsScreenInstance);
  title->optionsScreenInstance->Show();
  co_return;
}

Sequence MenuButton_Credits::OnClickUp() {
  const auto title = Titlescreen::Instance();
  title->MakeRoomFor(*title->creditsScreenInstance);
  title->creditsScreenInstance->Show();
  co_return;
}

Sequence MenuButton_ReturnToTitlescreen::OnClickUp() {
  // A click before the title has finished starting is ignored.
  if (Titlescreen::Instance()->IsStartCompleted()) Stage::LoadScene("menu");
  co_return;
}

void MenuButton_OtherGames::Describe(Fields& fields) {
  MenuButton::Describe(fields);
  fields("address", address);
}

Sequence MenuButton_OtherGames::OnClickUp() {
  // An empty address is allowed, and leaves the click with nothing but a log line.
  if (address.empty()) {
    LogInfo("No store page is set.");
  } else {
    Services::GetDesktop().OpenWebAddress(address);
  }
  co_return;
}

Sequence MenuButton_AcceptGDPR::OnClickUp() {
  Titlescreen::Instance()->SetGDPRAccepted(true);
  co_return;
}

}  // namespace grubbin
