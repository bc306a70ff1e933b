/*
 * Plays the game in a simulated session and checks what can be heard after battles, pauses, scene
 * changes and a boss death. The music tests start from a known exploration track, drive the shared
 * MusicManager, let game time run and then compare the names of the audible tracks. The tests of
 * effects read the audio sources of an object built from inline YAML or of enemies on a
 * battlefield. Timings are measured from the moment the previous wait ended, so the order of the
 * waits is part of what is expected.
 */
#include "chamber_objects/tile_object_helper.h"
#include "core/animation_framework.h"
#include "core/global_settings.h"
#include "core/music_manager.h"
#include "core/my_music.h"
#include "core/sounds_for_tile_object.h"
#include "economy/inventory_screen.h"
#include "economy/wheel/wheel_parts.h"
#include "economy/wheel_of_fartune_screen.h"
#include "enemies/battlefield.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/skeleton/skeleton.h"
#include "hero/player.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_button_inventory.h"
#include "interface/you_grubbind_screen.h"
#include "story/quest_ids.h"
#include "support/game/playtest.h"
#include "world/world.h"

namespace grubbin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A track must be playing and have a volume above zero to be listed, so one that plays on muted is
// left out. The order is that in which the stage finds the tracks; the checks here compare with
// one name or none, so they don't depend on it.
std::vector<std::string> Sounding() {
  std::vector<std::string> tracks;
  for (const Ref<MyMusic>& track : Stage::FindAllOfType<MyMusic>()) {
    if (track->audioSource->IsPlaying() && track->audioSource->volume > 0) tracks.push_back(track->Name());
  }
  return tracks;
}

// Gives a test an arena where "wild" has been playing for two seconds. The lists of exploration
// and battle tracks hold one name each, so the track that a test waits for is known beforehand.
class Music : public testing::Test {
 protected:
  Music() {
    ChamberLow& chamber = *World::Instance()->myChamberLow;
    chamber.explorationMusic = {"wild"};
    chamber.battleMusic = {"battle1"};
    music->PlayExplorationMusic(chamber);
    game.Run(2s);
  }

  // Waits up to 20 seconds. During a crossfade two names are listed and the comparison fails, so
  // the time runs until the old track is silent as well as the new one audible.
  float TimeUntilOnly(std::string track) {
    return game.TimeUntil([&] { return Sounding() == std::vector{track}; }, 20s);
  }

  // Must stay above `music`: members are initialised in this order, and the manager is looked up
  // once the game has been set up.
  Playtest game{{.chamber = "arena"}};
  Ref<MusicManager> music = MusicManager::Instance();
};

TEST_F(Music, ABattleLastsUntilTwelveSecondsAfterTheLastReaction) {
  // Read before the battle, so that the end of the fade back can be compared with the volume the
  // track had at first.
  const float fullVolume = music->GetMyMusicWith("wild")->audioSource->volume;
  music->StartBattleMode();
  EXPECT_NEAR(TimeUntilOnly("battle1"), 0.32, 0.03);
  const Ref<AudioSource> battle = music->GetMyMusicWith("battle1")->audioSource;
  // Bounds the place where the battle track began: not beyond the middle of its clip, with 0.1
  // second allowed for what has already been played.
  EXPECT_LE(battle->Time(), battle->clip.Length() / 2 + 0.1);

  game.Run(5s);
  // This second request comes about 5.3 seconds after the first and must restart the wait. If the
  // first one still counted, "wild" would be alone again after about 7.7 seconds instead of 13.02.
  music->StartBattleMode();
  EXPECT_NEAR(TimeUntilOnly("wild"), 13.02, 0.06);
  const Ref<AudioSource> calm = music->GetMyMusicWith("wild")->audioSource;
  // "wild" counts as sounding as soon as its volume leaves zero, so the fade still has half a
  // second to go here.
  EXPECT_NEAR(game.TimeUntil([&] { return calm->volume == fullVolume; }), 0.5, 0.04);
}

// Nothing here asks the manager for a battle; the change of track has to come from the enemy
// itself.
TEST_F(Music, AnEnemyThatNoticesTheHeroStartsTheBattle) {
  game.Place("Enemies/Buttling", {2, 0});
  EXPECT_TRUE(game.RunUntil([] { return Sounding() == std::vector<std::string>{"battle1"}; }, 5s));
}

TEST_F(Music, ARequestDuringASwitchLeavesOnlyItsOwnTrack) {
  music->StartBattleMode();
  // After 12.5 seconds the battle is over but "wild" is not yet alone, which takes about 13, so
  // the next request falls into the switch back.
  game.Run(12.5s);
  music->StartBattleMode();
  game.Run(3s);
  EXPECT_THAT(Sounding(), ElementsAre("battle1"));

  music->PlayMusic("town", 0, 1);
  game.Run(0.5s);
  // The stop comes half a second after "town" was asked for. The empty list below means that
  // neither the new track nor the old one outlives it.
  music->StopMusic(0);
  game.Run(2s);
  EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(Music, APauseKeepsThePlaceEvenWhenItIsCutShort) {
  const Ref<AudioSource> source = music->GetMyMusicWith("wild")->audioSource;
  // One pause is shorter than the fade of 0.5 second and the other far longer, so the music is
  // resumed once during the fade and once after it.
  for (const GameTime pause : {GameTime(0.2s), GameTime(5s)}) {
    const float before = source->Time();
    music->Pause(0.5f);
    game.Run(pause);
    music->UnPause(0);
    game.Run(1s);
    // The source runs on while it fades and then stands still. The short pause adds 0.2 to the one
    // second played afterwards, giving 1.2; the long one adds the 0.5 of the fade, giving 1.5.
    EXPECT_NEAR(source->Time() - before, 1 + std::min(pause.count(), 0.5f), 0.05);
    EXPECT_THAT(Sounding(), ElementsAre("wild"));
  }
}

TEST_F(Music, TheEndOfAPauseDoesNotBringBackATrackOnItsWayOut) {
  music->Pause(0.2f);
  // The track changes while the music is paused, so the resume finds "wild" on its way out and
  // must leave it there.
  music->PlayMusic("town", 0, 1);
  game.Run(0.5s);
  music->UnPause(0);
  game.Run(2s);
  EXPECT_THAT(Sounding(), ElementsAre("town"));
}

TEST_F(Music, AnUnfinishedFightEndsWithItsScene) {
  music->PlayBossBattleMusic("bossbattle");
  World::Instance()->RestartScene(false);
  ASSERT_TRUE(game.RunUntilInChamber("chamber_town"));
  EXPECT_THAT(Sounding(), ElementsAre("town"));

  // The restart led to another chamber, which needs a battle track of its own; the constructor's
  // lists were set on the arena.
  World::Instance()->myChamberLow->battleMusic = {"battle1"};
  music->StartBattleMode();
  Stage::LoadScene("menu");
  // Longer than the 13 seconds or so after which a battle gives way to exploration music, so a
  // countdown left over from the town would show itself in the menu.
  game.Run(15s);
  EXPECT_THAT(Sounding(), ElementsAre("menu"));
}

// Adds nothing to Battlefield; the name gives the test a suite of its own.
class BossDeath : public Battlefield {};

TEST_F(BossDeath, LeadsBackToTheTownsOwnTrackOnceTheRevivalIsDeclined) {
  JumpToQuest(QuestId::kTalkWithGate);
  Enter("chamber_wild_gate");
  ASSERT_TRUE(game.RunUntilPlayable());
  game.Teleport(World::Instance()->GetWorldHelper("BossAppear")->GetPosition() + Vec2(0, 1));
  ASSERT_TRUE(game.RunUntil([] { return Sounding() == std::vector<std::string>{"bossbattle"}; }, 20s));
  EXPECT_EQ(MusicManager::Instance()->currentMode, MusicManager::Mode::BossFight);

  // With half a heart left, the fight needn't last long to end in death.
  game.Hero()->SetHeartsHalves(1);
  ASSERT_TRUE(game.RunUntil([&] { return game.Hero()->IsPlayerDead(); }, 30s));
  const auto deaths = game.Fakes().analytics->Sent("playerDied");
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0].at("byThis"), "Enemies/BossButtcrawler");
  const Ref<WheelOfFartuneScreen> wheel = WheelOfFartuneScreen::Instance();
  // The condition also acts: while the death text shows, it taps an empty spot whenever it is
  // evaluated. It waits for the exit button as well as the wheel, because that button is tapped
  // next.
  ASSERT_TRUE(game.RunUntil(
      [&] {
        // Taps hurry the death screen along, as an impatient player's would.
        if (YouGrubbindScreen::Instance()->youDiedRichText->GetNode().IsActiveSelf()) game.TapPixel(kEmptyPixel);
        return wheel->IsVisible() && wheel->exitButton->IsVisible();
      },
      20s));
  game.Tap(wheel->exitButton);
  ASSERT_TRUE(game.RunUntilInChamber("chamber_town"));
  game.Run(3s);
  EXPECT_THAT(Sounding(), ElementsAre("town"));
  EXPECT_EQ(MusicManager::Instance()->currentMode, MusicManager::Mode::Exploration);
}

TEST(Volume, ReachesTheMixerInEveryScene) {
  Playtest game({.scene = "menu"});
  GlobalSettings::SetMusicVolume(0.5f);
  GlobalSettings::SetSoundsVolume(0);
  // Half the volume is 20 * log10(0.5) = -6.02 decibels. Zero has no logarithm, so silence is
  // expected as the fixed floor of -80.
  EXPECT_NEAR(Mixer::Decibels("musicVol"), -6.02, 0.01);
  EXPECT_FLOAT_EQ(Mixer::Decibels("soundsVol"), -80);
}

class Sounds : public testing::Test {
 protected:
  Ref<AudioSource> SourceOf(std::string_view name) { return sounds->GetMySoundWith(name)->GetMyAudioSource(); }

  // The object comes from this inline file, with three kinds of sound: "walk" has its own source,
  // "hurt" is written in the short form, and "shy" has a probability of zero, so its roll is lost.
  Playtest game{{.chamber = "arena", .files = {{"Elements/Test/Noisy.yaml", R"(
components:
  TileObject: {soundsForObject: Sounds}
  AnimationFramework: {}
children:
  Mesh: {components: {Skeleton: {rig: enemies/buttcrawler}}}
  Collider: {components: {CircleCollider: {}}}
  Sounds:
    components:
      SoundsForTileObject:
        sounds:
          walk: {clipsList: effects/walk_light, ownSource: true}
          hurt: effects/hit
          shy: {clipsList: effects/bell, probabilityToPlayPercentage: 0}
)"}}}};
  // Needs `game` above it, and `sounds` below needs this object, so the three members can't change
  // places.
  Ref<TileObject> object = game.Place("Test/Noisy", {2, 0});
  Ref<SoundsForTileObject> sounds = object->soundsForObject;
};

TEST_F(Sounds, AnAnimationsLoopingSoundEndsWithIt) {
  object->animationFramework->StartAnimation("walk", true);
  game.Run(3s);
  EXPECT_TRUE(SourceOf("walk")->IsPlaying());
  // No frame is run after this, so the change of animation itself must silence the loop.
  object->animationFramework->StartAnimation("idle", true);
  EXPECT_FALSE(sounds->IsPlaying(""));
}

class PauseBesideEnemies : public Battlefield {
 protected:
  static Ref<AudioSource> SourceOf(Ref<Enemy> enemy, std::string_view sound) {
    return enemy->soundsForObject->GetMySoundWith(sound)->GetMyAudioSource();
  }
  // A failed assertion leaves just this helper, and the calling test goes on. The same holds for
  // CloseInventory, which waits for free play rather than for a hidden window.
  void OpenInventory() {
    game.Tap(Hud()->buttonInventory);
    ASSERT_TRUE(game.RunUntil([] { return InventoryScreen::Instance()->visible; }));
  }
  void CloseInventory() {
    game.Tap(InventoryScreen::Instance()->ingameButtonInventoryExit);
    ASSERT_TRUE(game.RunUntil([] { return IsPlayFree(); }));
  }
};

TEST_F(PauseBesideEnemies, SilencesThemUntilItEndsAndSparesAShortSoundThatRanOut) {
  ProtectHero();
  const Ref<Enemy> walker = Place("Buttling", {6, 0});
  const Ref<Enemy> guard = Place("Samron", {-3, 0});
  const Ref<AudioSource> steps = SourceOf(walker, "walk");
  // Taken from the sound's settings and not from its source, whose volume is what the pause
  // changes.
  const float stepsVolume = walker->soundsForObject->GetMySoundWith("walk")->volume;
  // The steps must be audible first, or their silence during the pause would prove nothing.
  ASSERT_TRUE(game.RunUntil([&] {
    return walker->animationFramework->lastStartedAnimationName == "walk" && steps->IsPlaying() && steps->volume > 0;
  }));

  const Ref<SoundsForTileObject> guardSounds = guard->soundsForObject;
  // Starts a short sound just before the pause. Three seconds with the inventory open let it run
  // out, and it must not come back afterwards.
  guard->Hurt(1);
  ASSERT_TRUE(game.RunUntil([&] { return guardSounds->IsPlaying("hurt"); }, 1s));
  OpenInventory();
  game.Run(3s);
  EXPECT_EQ(walker->animationFramework->skeleton->timeScale, 0);
  // The loop is muted, not stopped: it keeps playing at volume zero, so it can be heard again when
  // the pause ends.
  EXPECT_TRUE(steps->IsPlaying());
  EXPECT_EQ(steps->volume, 0);
  EXPECT_FALSE(guardSounds->IsPlaying(""));

  CloseInventory();
  game.Step(2);
  EXPECT_GT(walker->animationFramework->skeleton->timeScale, 0);
  EXPECT_EQ(walker->animationFramework->lastStartedAnimationName, "walk");
  EXPECT_FLOAT_EQ(steps->volume, stepsVolume);
  // A new hit shows that the guard's source isn't left mute by a pause during which its sound
  // ended.
  guard->Hurt(1);
  ASSERT_TRUE(game.RunUntil([&] { return guardSounds->IsPlaying("hurt"); }, 1s));
  game.Step();
  EXPECT_GT(SourceOf(guard, "hurt")->volume, 0);
}

TEST_F(Sounds, ALostRollCountsAsPlayingButNothingDoesOnceTheObjectIsOff) {
  sounds->Play("hurt");
  sounds->Play("shy");
  EXPECT_TRUE(sounds->IsPlaying("shy"));
  // "hurt" was started just before, so the silent shared source shows that the lost roll of "shy"
  // cut it off, although "shy" itself is reported as playing.
  EXPECT_FALSE(sounds->audioSource->IsPlaying());
  object->StopUse();
  EXPECT_FALSE(sounds->IsPlaying(""));

  sounds->Play("roar");
  ExpectProblem("sound 'roar' doesn't exist");
}

}  // namespace
}  // namespace grubbin
