/*
 * Shows the list of adventures with the details of a featured one, and runs the beta notice. Show
 * brings the nodes back, reloads the texts, makes the buttons visible and enabled, and gives the
 * first one the pad's focus; Hide goes through the same SetShown. The notice is a sequence of its
 * own, apart from both.
 */
#include "front_end/menu_adventures_screen.h"

#include "core/texts_from_csv.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/buttons/adventure_buttons.h"
#include "front_end/menu_button_switcher.h"

namespace grubbin {

void MenuAdventuresScreen::Describe(Fields& fields) {
  fields("headerText", headerText);
  fields("detailsObject", detailsObject);
  fields("titleText", titleText);
  fields("descriptionText", descriptionText);
  fields("description2Text", description2Text);
  fields("adventureList", adventureList);
  fields("popupObject", popupObject);
  fields("popupText", popupText);
  fields("popupBetaAcceptButton", popupBetaAcceptButton);
  fields("buttonBackToMainMenu", buttonBackToMainMenu);
}

void MenuAdventuresScreen::OnLoaded(std::string_view) {
  // Show takes front() of the list, which is undefined for an empty one.
  if (adventureList.empty()) throw std::runtime_error("The menu needs at least one adventure.");
}

void MenuAdventuresScreen::Show() {
  SetShown(true);
  ReloadTexts();
  for (const auto& entry : adventureList) entry->SetVisible(true);
  SetEnable(true);
  // Of gives none for a button without a switcher, so the first adventure needs one on its node.
  MenuButtonSwitcher::Of(*adventureList.front())->SetFirstSelection();
}

void MenuAdventuresScreen::SetShown(bool shown) {
  buttonBackToMainMenu->SetVisible(shown);
  headerText->SetEnabled(shown);
  detailsObject->SetActive(shown);
  // Closed in both directions: showing the screen must not bring up the notice.
  popupObject->SetActive(false);
  for (const auto& entry : adventureList) entry->GetNode().SetActive(shown);
}

void MenuAdventuresScreen::SetEnable(bool enabled) {
  buttonBackToMainMenu->SetEnabled(enabled);
  for (const auto& entry : adventureList) entry->SetEnabled(enabled);
}

void MenuAdventuresScreen::ReloadTexts() {
  headerText->text = Localised("adventuremenu_header");
  titleText->text = Localised("adventuremenu_title1_christmas");
  descriptionText->text = Localised("adventuremenu_title1_christmas_description");
  description2Text->text = Localised("adventuremenu_title1_christmas_objective");
  popupText->text = Localised("adventuremenu_beta_description");
  buttonBackToMainMenu->ReloadTexts();
}

Sequence MenuAdventuresScreen::StartBetaPopupSequence() {
  popupObject->SetActive(true);
  popupBetaAcceptButton->popupVisible = true;
  // This class only raises the flag; the wait lasts until something else lowers it, even if
  // SetShown has hidden the notice meanwhile.
  co_await Until([this] { return !popupBetaAcceptButton->popupVisible; });
  popupObject->SetActive(false);
}

}  // namespace grubbin
