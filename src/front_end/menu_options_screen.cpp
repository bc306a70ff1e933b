/*
 * Switches the whole options board on or off and, where a player exists, holds the game behind it.
 * Show and Hide both work through SetShown, which sets every control in one pass, and then take or
 * release the hold on play. Show stores how the screen was opened in optionsGlobalInvoked;
 * HoldGame, ReleaseGame and CloseInGame read it later, so it has to keep its value until the
 * screen is closed.
 */
#include "front_end/menu_options_screen.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/inventory_screen.h"
#include "engine/resources/fields.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "front_end/menu_button.h"
#include "front_end/menu_button_switcher.h"
#include "front_end/titlescreen.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "saves/save_slots_settings.h"
#include "story/quest_subscreen.h"

namespace grubbin {
namespace {

// Taking and releasing a hold must use the same token, so both sides read it from here.
constexpr std::string_view kToken = "options";

}  // namespace

void MenuOptionsScreen::Describe(Fields& fields) {
  fields("backgroundObject", backgroundObject);
  fields("privacyPolicyObject", privacyPolicyObject);
  fields("headerText", headerText);
  fields("userName", userName);
  fields("buttonClosePrivacyPolicy", buttonClosePrivacyPolicy);
  fields("buttonMainMenu", buttonMainMenu);
  fields("soundVolume", soundVolume);
  fields("musicVolume", musicVolume);
  fields("adsTrackingToggle", adsTrackingToggle);
  fields("controlsToggle", controlsToggle);
  fields("menuButtonLanguagesCarousel", menuButtonLanguagesCarousel);
  fields("buttonPrivacyPolicy", buttonPrivacyPolicy);
  fields("buttonSave", buttonSave);
  fields("buttonReturnToTown", buttonReturnToTown);
  fields("buttonBackToMenu", buttonBackToMenu);
  fields("ingameVersion", ingameVersion);
}

// Runs before any Show, so with a player present it reaches ReleasePlay without an earlier
// HoldPlay. optionsGlobalInvoked is still false then, which leaves the HUD and the lights alone.
void MenuOptionsScreen::OnCreated() { Hide(); }

std::vector<Ref<MenuButton>> MenuOptionsScreen::CommonControls() const {
  return {buttonBackToMenu,  buttonMainMenu, soundVolume,        musicVolume,
          adsTrackingToggle, controlsToggle, buttonPrivacyPolicy};
}

void MenuOptionsScreen::SetShown(bool shown) {
  // Set first, because ShowUserName at the end reads it to decide between the name and an empty
  // text.
  isVisible = shown;
  // Closed on showing as well as on hiding, so the screen opens on its controls and not on the
  // policy.
  privacyPolicyObject->SetActive(false);
  backgroundObject->SetActive(shown);
  headerText->GetNode().SetActive(shown);
  for (const auto& control : CommonControls()) control->SetVisible(shown);
  buttonBackToMenu->SetEnabled(shown);
  buttonSave->SetVisible(shown && ingameVersion);
  buttonReturnToTown->SetVisible(false);
  menuButtonLanguagesCarousel->SetVisible(shown);
  ShowUserName();
}

void MenuOptionsScreen::Show(bool globalInvoke) {
  // Stored before HoldGame, which reads it to choose how much of the game to put away.
  optionsGlobalInvoked = globalInvoke;
  SetShown(true);
  ReloadTexts();
  if (InputManager::IsPad()) {
    // With a pad the main menu button moves to the place of the privacy policy button. The start
    // position is refreshed after the move, so that it is taken from the new place.
    buttonMainMenu->GetNode().SetPosition(buttonPrivacyPolicy->GetNode().Position());
    buttonMainMenu->RefreshStartPosition();
  }
  MenuButtonSwitcher::Of(*menuButtonLanguagesCarousel)->SetFirstSelection("options");
  if (Player::DoesInstanceExist()) HoldGame();
}

void MenuOptionsScreen::Hide(bool toShowIngamePrivacyPolicy) {
  SetShown(false);
  // After Hide(true) the hold stays, and a later plain Hide has to release it.
  if (!toShowIngamePrivacyPolicy && Player::DoesInstanceExist()) ReleaseGame();
  // The exchange clears the flag as it reads it, so one postponed change is saved once, however
  // often Hide is called.
  if (std::exchange(postponeSaveSettings, false)) SaveSlotsSettings::SaveSettings("postponed save settings", true);
}

void MenuOptionsScreen::CloseInGame() {
  Hide();
  if (!optionsGlobalInvoked) InventoryScreen::Instance()->ShowInventory(true);
}

void MenuOptionsScreen::HoldGame() const {
  HoldPlay(kToken);
  // Opened from the inventory, the screen holds play and nothing more. HUD, quests, inventory and
  // lights are touched only for a global call, and ReleaseGame makes the same split.
  if (!optionsGlobalInvoked) return;
  IngameInterface::Instance()->questSubscreen->ForceHide();
  InventoryScreen::Instance()->HideInventory(false);
  HideHud(kToken);
  if (!Player::Instance()->IsGreyedLightColor()) GreyLights();
}

void MenuOptionsScreen::ReleaseGame() const {
  ReleasePlay(kToken);
  if (!optionsGlobalInvoked) return;
  ShowHud(kToken);
  if (Player::Instance()->IsGreyedLightColor()) RestoreLights();
}

void MenuOptionsScreen::ShowUserName() {
  const CloudSaves& cloud = Services::GetCloud();
  const bool shown = isVisible && cloud.IsSignedIn();
  // An empty text stands for no name, as the label's node is not switched here.
  userName->text = shown ? fmt::format("{} '{}'", Localised("menu_onlineid"), cloud.UserName()) : "";
}

void MenuOptionsScreen::SetEnable(bool enabled) {
  for (const auto& control : CommonControls()) control->SetEnabled(enabled);
  // Those of play too, or they would stand out bright behind a question as the only ones still to be pressed.
  for (const auto& control : {buttonSave, buttonReturnToTown}) control->SetEnabled(enabled);
  // The carousel is hidden and not merely disabled. SetEnable(true) therefore shows it, and
  // belongs to a screen that is itself shown.
  menuButtonLanguagesCarousel->SetVisible(enabled);
}

void MenuOptionsScreen::ReloadTexts() {
  headerText->text = Localised("options_header");
  ShowUserName();
  for (const auto& button : GetNode().GetComponentsInChildren<MenuButton>()) button->ReloadTexts();
  // On the title its own buttons show behind this screen's language choice too, so their texts are
  // reloaded along with these.
  if (!ingameVersion) Titlescreen::Instance()->ReloadTexts();
}

}  // namespace grubbin
