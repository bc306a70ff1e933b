/*
 * Runs the menu's adventure buttons: one swaps the adventures screen for the save slots, one
 * starts an adventure, and one marks a popup as answered. Starting is a coroutine that waits for
 * the popup and then for the menu to leave, and only then loads the main scene. Which chamber it
 * starts in, and whether the entry is merely announced, comes from the described fields.
 */
#include "front_end/buttons/adventure_buttons.h"

#include "core/texts_from_csv.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/leave_menu.h"
#include "front_end/menu_adventures_screen.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "interface/interface_attach_to.h"
#include "saves/save_slots_manager.h"
#include "world/world.h"
#include "world/world_changer_info.h"

namespace grubbin {

void MenuButton_StartAdventures::Describe(Fields& fields) {
  MenuButton::Describe(fields);
  fields("newMesh", newMesh);
  fields("newText", newText);
  fields("adventuresComingSoonObject", adventuresComingSoonObject);
  fields("adventuresComingSoonText", adventuresComingSoonText);
}

bool MenuButton_StartAdventures::OnMenuButtonVisible(bool shown) {
  // Both labels are optional and are filled on hiding as well as on showing.
  for (const auto& label : {newText, adventuresComingSoonText}) {
    if (label) label->text = Localised("menu_new");
  }
  // This badge may be left out, but adventuresComingSoonObject below must be set.
  if (newMesh) newMesh->SetActive(shown);
  // Off first, so that whatever it plays starts over.
  adventuresComingSoonObject->SetActive(false);
  adventuresComingSoonObject->SetActive(shown);
  return true;
}

Sequence MenuButton_StartAdventures::OnClickUp() {
  const auto title = Titlescreen::Instance();
  title->adventuresScreenInstance->Hide();
  title->MakeRoomFor(*title->slotsScreenInstance);
  title->slotsScreenInstance->Show(MenuSlotsScreen::Type::StartAdventure);
  co_return;
}

void MenuButton_StartAdventureSlot::Describe(Fields& fields) {
  MenuButton::Describe(fields);
  fields("adventureStartChamberId", adventureStartChamberId);
  fields("adventureComingSoon", adventureComingSoon);
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("comingSoonText", comingSoonText);
  fields("comingSoonMesh", comingSoonMesh);
}

bool MenuButton_StartAdventureSlot::OnMenuButtonVisible(bool shown) {
  // Hiding changes nothing, so icon and label keep their last state until the button is shown
  // again.
  if (!shown) return true;
  iconSpriteRenderer->progress = adventureComingSoon ? 0 : 1;
  // The label is touched only for an announced entry, so a playable one needs none.
  if (adventureComingSoon) comingSoonText->text = Localised("adventuremenu_comingsoon");
  if (comingSoonMesh) comingSoonMesh->SetActive(adventureComingSoon);
  return true;
}

Sequence MenuButton_StartAdventureSlot::OnClickUp() {
  // An announced entry stops here, before the screen is disabled or any game state changes.
  if (adventureComingSoon) {
    interfaceAttachTo->ThrillAttachPosition();
    co_return;
  }
  const auto screen = Titlescreen::Instance()->adventuresScreenInstance;
  // Disabled for as long as the popup is awaited; the screen is hidden only once the menu has
  // left.
  screen->SetEnable(false);
  co_await screen->StartBetaPopupSequence();

  // The reset comes before the mode, so that the chamber is set on the state the reset leaves.
  SaveSlotsManager::Instance()->ResetGameState();
  SaveSlotsManager::Instance()->SetAdventumeMode(adventureStartChamberId);
  co_await LeaveMenuSequence();

  screen->Hide();
  World::chamberChangerInfo->slotLoaded = true;
  World::chamberChangerInfo->SetChapterTextToDisplay("", "");
  Stage::LoadScene(std::string(kMainScene));
}

Sequence MenuButton_BetaAccept::OnClickUp() {
  // The click only clears the flag; acting on it is up to whoever reads it.
  popupVisible = false;
  co_return;
}

}  // namespace grubbin
