/*
 * Enters the front end's component types in the registry that the caller passes in. The work is
 * one function with three calls, for the screens and basic controls, for the buttons, and for the
 * cutscenes. The types are given as template arguments, so the headers above have to declare each
 * of them, and a new component needs both its include and its place in a list.
 */
#include "front_end/components.h"

#include "engine/scene/component_type.h"
#include "front_end/buttons/adventure_buttons.h"
#include "front_end/buttons/leaving_buttons.h"
#include "front_end/buttons/options_screen_button.h"
#include "front_end/buttons/privacy_buttons.h"
#include "front_end/buttons/setting_buttons.h"
#include "front_end/buttons/slot_buttons.h"
#include "front_end/buttons/title_buttons.h"
#include "front_end/cutscenes/cutscene_player.h"
#include "front_end/cutscenes/intro.h"
#include "front_end/cutscenes/outros.h"
#include "front_end/menu_adventures_screen.h"
#include "front_end/menu_button.h"
#include "front_end/menu_button_switcher.h"
#include "front_end/menu_checkboxeses.h"
#include "front_end/menu_credits_screen.h"
#include "front_end/menu_options_screen.h"
#include "front_end/menu_scroll.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/save_explanation.h"
#include "front_end/titlescreen.h"

namespace grubbin {

void RegisterFrontEndComponents(ComponentRegistry& registry) {
  registry.Add<MenuAdventuresScreen, MenuButton, MenuButtonSwitcher, MenuCheckboxes_Languages, MenuCheckboxeses,
               MenuCreditsScreen, MenuOptionsScreen, MenuScroll, MenuScroll_Music, MenuScroll_Sound, MenuSlotsScreen,
               SaveExplanation, Titlescreen>();
  // Classes that add nothing to MenuButton, such as MenuButton_GFXSound, still have entries of
  // their own, as do bases such as MenuButton_Cloud. An entry stands for exactly the class it
  // names, not for those derived from it.
  registry.Add<InGameOptionsButton, MenuButton_AcceptGDPR, MenuButton_AdsTrackingToggle, MenuButton_BackToMainMenu,
               MenuButton_BetaAccept, MenuButton_ClosePrivacyPolicy, MenuButton_Cloud, MenuButton_Controls,
               MenuButton_Credits, MenuButton_DeleteSlotAccept, MenuButton_DeleteSlotCancel, MenuButton_GFXSound,
               MenuButton_Language, MenuButton_LanguagesCarousel, MenuButton_LoadFromCloud, MenuButton_LostData,
               MenuButton_MainMenu, MenuButton_MusicToggle, MenuButton_Options, MenuButton_OtherGames,
               MenuButton_PrivacyPolicy, MenuButton_RecoveryLocal, MenuButton_RetryInternet,
               MenuButton_ReturnToTitlescreen, MenuButton_ReturnToTown, MenuButton_Save, MenuButton_SaveSlot,
               MenuButton_SaveToCloud, MenuButton_SoundVolume, MenuButton_StartAdventureSlot,
               MenuButton_StartAdventures, MenuButton_StartGame, OptionsScreenButton>();
  // CutscenePlayer is abstract, since Script() is pure virtual, so Add must also accept a type
  // that can't be instantiated.
  registry.Add<CutscenePlayer, Intro, Outro1, Outro2, OutroFinal>();
}

}  // namespace grubbin
