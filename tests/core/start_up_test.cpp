/*
 * Checks the way from launch into play: the logo, the title, the loading picture, the place banner
 * and the language of the texts. Tests build their own Playtest, whose options pick a scene or a
 * chamber; without options it begins at the logo. Most timings count from the end of the previous
 * wait, while Time::Now() is compared with the total since the start.
 */
#include "core/display_components.h"
#include "core/global_settings.h"
#include "core/loading.h"
#include "core/music_manager.h"
#include "core/place_text_info.h"
#include "core/startup.h"
#include "core/texts_from_csv.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "saves/save_slots_manager.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "support/game/playtest.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

TEST(StartUp, TheLogoComesOutOfTheDarkAndLeadsToTheTitle) {
  Playtest game;
  const Ref<Startup> startup = Stage::FindFirstOfType<Startup>();
  // The logo starts out black, so the first trace of red marks the moment it begins to appear.
  EXPECT_NEAR(game.TimeUntil([&] { return startup->logo->color.r > 0; }), 2, 0.05);
  // Counted from that first trace, which puts the sound about 2.66 seconds after the start.
  EXPECT_NEAR(game.TimeUntil([&] { return startup->logoSound->IsPlaying(); }), 0.66, 0.05);
  ASSERT_TRUE(game.RunUntilScene("menu"));
  EXPECT_NEAR(Time::Now(), 4.65, 0.1);
}

TEST(StartUp, AHeldKeyCutsOnlyTheHold) {
  Playtest game;
  InputFeed::SetKey(Key::Space, true);
  ASSERT_TRUE(game.RunUntilScene("menu"));
  // One second less than the 4.65 of an untouched start, although the key is down from the
  // beginning: the fades keep their length.
  EXPECT_NEAR(Time::Now(), 3.65, 0.1);
}

TEST(StartUp, TheLastingManagersAreMadeOnce) {
  Playtest game({.scene = "menu"});
  for (const char* scene : {"main", "menu", "main"}) {
    game.Run(1s);
    Stage::LoadScene(scene);
  }
  game.Run(1s);
  EXPECT_EQ(Stage::FindAllOfType<MusicManager>().size(), 1u);
  EXPECT_EQ(Stage::FindAllOfType<SaveSlotsManager>().size(), 1u);
  EXPECT_EQ(Stage::FindAllOfType<IngameInterface>().size(), 1u);
  // The counts above would miss a second instance that was made and removed again; the log would
  // still tell of it.
  EXPECT_EQ(game.Log().Count("More than one instance"), 0);
}

TEST(StartUp, OnlyADeveloperCanEraseTheStore) {
  for (const bool developer : {false, true}) {
    Playtest game({.chamber = "arena", .developer = developer});
    InputFeed::SetKey(Key::LeftAlt, true);
    game.Press(Key::F8);
    // The record must be gone for the developer and still be there for the player, so emptiness is
    // compared with the role itself.
    EXPECT_EQ(game.Record("slot1.header").empty(), developer);
  }
}

TEST(StartUp, TheLoadingPictureStaysUntilTheChamberIsBuilt) {
  Playtest game({.chamber = "arena"});
  game.QuitAndRestart();
  // Lives outside the callback so that the picture seen when the scene loaded can be checked again
  // at the end, where the reference turns false because its object is gone.
  Ref<Loading> loading;
  Stage::OnSceneLoaded().Add(SaveSlotsManager::Instance(), [&] {
    loading = Stage::FindFirstOfType<Loading>();
    if (Stage::SceneName() == "main") EXPECT_TRUE(loading);
  });
  game.StartSlot();
  ASSERT_TRUE(game.RunUntilScene("main"));
  ASSERT_TRUE(game.RunUntil([] { return !WorldGenerator::Instance()->IsGenerationInProgress(); }));
  // One more frame after the generation has ended gives the picture time to go.
  game.Step();
  EXPECT_FALSE(loading);
}

TEST(StartUp, TheLoadingPictureBreathes) {
  Playtest game({.chamber = "arena"});
  Stage::LoadScene("loading");
  game.Step(2);
  const Ref<Loading> loading = Stage::FindFirstOfType<Loading>();
  ASSERT_TRUE(loading);
  // Two frames in a row are compared, because a picture that stood still could match one of them
  // by chance.
  for (int frame = 0; frame < 2; ++frame, game.Step()) {
    // Width and height move in opposite directions. At 0.5 second the sine of 1.5 is about 0.997,
    // so the breath is 0.033 and the scale 0.967 by 1.033.
    const float breath = 0.033f * std::sin(3 * Time::Now());
    EXPECT_FLOAT_EQ(loading->loadingImage->LocalScale().x, 1 - breath);
    EXPECT_FLOAT_EQ(loading->loadingImage->LocalScale().y, 1 + breath);
  }
}

TEST(PlaceBanner, WaitsTwoSecondsEvenWhenPlayIsFree) {
  Playtest game({.chamber = "arena"});
  World::Instance()->StartPlaceTextInfo("item_coin");
  // Takes the last banner in the list as the one just started, since the stage may hold others.
  const Ref<PlaceTextInfo> banner = Stage::FindAllOfType<PlaceTextInfo>().back();
  EXPECT_NEAR(game.TimeUntil([&] { return banner->color.a > 0; }), 2, 0.1);
}

// A talk that starts under the banner holds the hero's input, as this test does.
TEST(PlaceBanner, ShowsOncePlayIsFreeAndLeavesEarlyForAWalkingHeroOrATalk) {
  // A banner left alone stays 3 seconds at full strength, while a walk or a talk removes it within
  // about half a second.
  enum class Then { Nothing, Walk, Talk };
  Playtest game({.chamber = "arena"});
  for (const Then then : {Then::Nothing, Then::Walk, Then::Talk}) {
    game.Hero()->AddInputBlocker("test");
    World::Instance()->StartPlaceTextInfo("item_coin");
    const Ref<PlaceTextInfo> banner = Stage::FindAllOfType<PlaceTextInfo>().back();
    // Longer than the two seconds a banner waits anyway, so an alpha of zero shows that it is the
    // blocked input that holds it back.
    game.Run(3s);
    EXPECT_EQ(banner->color.a, 0);

    game.Hero()->RemoveInputBlocker("test");
    EXPECT_NEAR(game.TimeUntil([&] { return banner->color.a == 1; }), 1, 0.05);
    if (then == Then::Walk) game.Tap(game.Hero()->GetPosition() + Vec2(5, 0));
    if (then == Then::Talk) game.Hero()->AddInputBlocker("test");
    // The reference turns false when the banner is destroyed, so this measures until it is gone
    // and not just faint.
    EXPECT_NEAR(game.TimeUntil([&] { return !banner; }), then == Then::Nothing ? 3 : 0.5, 0.1);
    game.Hero()->RemoveInputBlocker("test");
  }
}

TEST(PlaceBanner, WaitsForAQuestScrollThatIsStillToOpen) {
  Playtest game({.chamber = "arena"});
  // A hidden interface keeps the scroll waiting before it opens.
  IngameInterface::Instance()->HideIngameInterface("test");
  const Ref<QuestSubscreen> scroll = IngameInterface::Instance()->questSubscreen;
  scroll->ShowQuest(QuestManager::GetQuestWith(QuestId::kKillAllButtcrawlers));
  World::Instance()->StartPlaceTextInfo("item_coin");
  const Ref<PlaceTextInfo> banner = Stage::FindAllOfType<PlaceTextInfo>().back();
  game.Run(4s);
  // Without this, an invisible banner would prove nothing: the scroll has to be still pending
  // after four seconds, twice the banner's own wait.
  ASSERT_TRUE(scroll->IsVisible());
  EXPECT_EQ(banner->color.a, 0);

  scroll->ForceHide();
  EXPECT_NEAR(game.TimeUntil([&] { return banner->color.a == 1; }), 1, 0.05);
}

TEST(Language, EveryLabelFollowsAChangeByTheNextFrame) {
  Playtest game({.scene = "menu"});
  game.Run(1s);
  const auto labels = Stage::FindAllOfType<RichTextReloadText>();
  // With no labels the loops below would pass without checking a thing.
  ASSERT_FALSE(labels.empty());
  // Spoils the texts first, so a label that ignores the change can't pass by holding the right
  // words already.
  for (const auto& label : labels) label->GetNode().GetComponent<Text>()->text = "stale";
  GlobalSettings::SetLanguage("de");
  game.Step();
  for (const auto& label : labels) {
    EXPECT_EQ(label->GetNode().GetComponent<Text>()->text, TextsFromCSV::GetText(label->key, "de", true));
  }
}

TEST(Language, TheStoredOneHoldsAlsoForAStartPastTheTitle) {
  PlaytestOptions options{.chamber = "chamber_town"};
  // The store must be filled before the Playtest is made, because the language is read during the
  // start.
  options.services.store->Set("settings", "language=de\n");
  Playtest game(options);
  const auto banners = Stage::FindAllOfType<PlaceTextInfo>();
  ASSERT_EQ(banners.size(), 1u);
  const std::string german = TextsFromCSV::GetText("place_town", "de", true);
  // If both languages gave the same text, the comparison below couldn't tell which one the banner
  // uses.
  EXPECT_NE(german, TextsFromCSV::GetText("place_town", "en", true));
  EXPECT_EQ(banners[0]->GetNode().Find<Text>("Text")->text, german);
}

}  // namespace
}  // namespace grubbin
