/*
 * Starts games from prepared settings records and checks which values they take over, what they
 * write back and when. Most tests compare the GlobalSettings values or the stored text directly.
 * The last two follow a save with its icon through game time, since that write is delayed and has
 * to fit in with scene changes and the quest scroll.
 */
#include "core/global_settings.h"
#include "engine/render/sprite_renderer.h"
#include "interface/ingame_interface.h"
#include "saves/save_slots_manager.h"
#include "saves/save_slots_settings.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

PlaytestOptions WithSettings(std::string record) {
  PlaytestOptions options{.scene = "menu"};
  options.services.store->Set("settings", std::move(record));
  return options;
}

TEST(Settings, TheSystemsLanguageSurvivesQuittingAtTheFirstScreen) {
  PlaytestOptions options{.scene = "menu"};
  options.services.desktop->language = SystemLanguage::German;
  Playtest game(options);
  EXPECT_EQ(game.Record("settings"), "language=de\nmusicVolume=1\nsoundsVolume=1\nadsConsent=0\ncontrolsType=1\n");

  // The record written at the first start already holds "de", so a later change of the system's
  // language must not win over it.
  game.Fakes().desktop->language = SystemLanguage::Korean;
  game.QuitAndRestart();
  EXPECT_EQ(GlobalSettings::Language(), "de");
  EXPECT_EQ(GlobalSettings::ControlsType(), InputType::TouchJoystick);
}

TEST(Settings, ADamagedNumberCostsOnlyItself) {
  // Seven is outside the volume's range and falls back to 1, "0,5" is read with its decimal comma
  // as 0.5, and "x" leaves the consent unset. The blank line is skipped, and the values around the
  // damaged ones are kept.
  const Playtest game(WithSettings("language=pl\n\nmusicVolume=7\nsoundsVolume=0,5\nadsConsent=x\ncontrolsType=0\n"));
  EXPECT_EQ(GlobalSettings::Language(), "pl");
  EXPECT_EQ(GlobalSettings::MusicVolume(), 1);
  EXPECT_EQ(GlobalSettings::SoundsVolume(), 0.5f);
  EXPECT_EQ(GlobalSettings::AdsConsent(), GDPRConsent::Unset);
  EXPECT_EQ(GlobalSettings::ControlsType(), InputType::Touch);
}

TEST(Settings, ALanguageTheGameDoesNotHaveGivesWayToTheDefault) {
  Playtest game(WithSettings("language=zz\nmusicVolume=0.5\n"));
  game.OpenMainMenu();
  EXPECT_EQ(GlobalSettings::Language(), "en");
  EXPECT_EQ(GlobalSettings::MusicVolume(), 0.5f);
  EXPECT_EQ(game.Log().Count("no language 'zz'"), 1);

  // Codes are matched by case, so "DE" is refused although "de" exists, and the language in use
  // stays.
  GlobalSettings::SetLanguage("DE");
  EXPECT_EQ(GlobalSettings::Language(), "en");
  SaveSlotsSettings::SaveSettings("test");
  EXPECT_THAT(game.Record("settings"), testing::StartsWith("language=en\n"));
}

TEST(Settings, WithTheIconTheWriteComesOnceItShowsAndOutlivesTheScene) {
  Playtest game(WithSettings("language=en\n"));
  const Ref<SaveSlotsManager> slots = SaveSlotsManager::Instance();
  // So small a number is easily printed as 1e-05. The search below wants plain decimals.
  GlobalSettings::SetMusicVolume(0.00001f);
  SaveSlotsSettings::SaveSettings("test", true);
  EXPECT_NEAR(game.TimeUntil([&] { return game.Record("settings").find("=0.00001\n") != std::string::npos; }), 0.33f,
              0.05f);
  EXPECT_EQ(slots->saveIconSpriteRenderer->color.a, 1);

  // The icon's sequence must go on although the scene it began in is gone, and end about 0.8
  // seconds later.
  Stage::LoadScene("empty");
  EXPECT_NEAR(game.TimeUntil([slots] { return !slots->IsSaveIconInProgress(); }), 0.8f, 0.05f);
}

TEST(Settings, TheIconWaitsForAQuestScrollToOpenNotToClose) {
  Playtest game({.chamber = "arena"});
  const Ref<QuestSubscreen> scroll = IngameInterface::Instance()->questSubscreen;
  QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith("TalkWithBowl"));
  ASSERT_TRUE(game.RunUntil([scroll] { return scroll->showInProgress; }));
  GlobalSettings::SetMusicVolume(0.25f);
  SaveSlotsSettings::SaveSettings("test", true);

  ASSERT_TRUE(game.RunUntil([&] { return game.Record("settings").find("musicVolume=0.25\n") != std::string::npos; }));
  // The write has come while the scroll is still visible. Waiting for it to close would hold the
  // save back until the player put it away.
  EXPECT_FALSE(scroll->IsVisibleTillHidePossibility());
  EXPECT_TRUE(scroll->IsVisible());
}

}  // namespace
}  // namespace grubbin
