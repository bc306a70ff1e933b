// A player who has no idea: taps, drags, pad presses, deaths and quits, starting in every chamber and at every stage
// of the story.
// GRUBBIN_RANDOM_FRAMES=100000 makes each run that long, and GRUBBIN_RANDOM_SEED plays other games.
#include <random>

#include "core/input/screens_in_front.h"
#include "economy/inventory_screen.h"
#include "economy/recipe_screen.h"
#include "economy/reward_shop_screen.h"
#include "economy/wheel_of_fartune_screen.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/host/build_info.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "front_end/menu_button.h"
#include "front_end/menu_options_screen.h"
#include "hero/player.h"
#include "interface/ingame_button.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_popup.h"
#include "interface/world_map_screen.h"
#include "playthrough/campaign.h"
#include "story/quest_ids.h"
#include "story/quest_subscreen.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// Whether something on the screen is waiting for the player.
bool IsWaitingForThePlayer() {
  const Ref<IngameInterface> hud = IngameInterface::Instance();
  // Any of these may hold the hero for as long as nobody answers it, so CheckTokens does not count
  // that time as being stuck.
  return IsTalkOrMenuInFront() || InventoryScreen::Instance()->optionsScreenInstance->IsPrivacyPolicyVisible() ||
         IngamePopup::Instance()->showInProgress || WorldMapScreen::Instance()->IsVisible() ||
         WheelOfFartuneScreen::Instance()->visible || RewardShopScreen::Instance()->visible ||
         hud->recipeScreen->IsCardVisible() || hud->questSubscreen->IsVisibleAfterFadeInAnimation() ||
         hud->IsCanPooExplainMeshShowing() || hud->IsCanBuyCoinsExplainMeshShowing() ||
         hud->IsChangePoopExplainMeshShowing();
}

// Feeds random input to a running game and checks after each act that no object has a broken
// position and that the hero is not held without a reason. The choices come from dice_, so a seed
// repeats the same sequence of rolls.
class Monkey {
 public:
  Monkey(Playtest& game, bool pad, unsigned seed) : game_(game), pad_(pad), dice_(seed) {}

  void Play(int frames) {
    lastExplained_ = Time::Frame();
    // The frame count starts over when the game restarts, so Quit first banks the old count. Begun
    // at frame 100 with 4000 to play, `end` is 4100; after a quit at 1500 the new run goes on to
    // frame 2600.
    for (const int end = Time::Frame() + frames; framesOfEarlierRuns_ + Time::Frame() < end;) {
      Act();
      for (const Ref<TileObject>& object : Stage::FindAllOfType<TileObject>()) {
        ASSERT_TRUE(IsFinite(object->GetPosition())) << object->Name();
      }
      // A fatal assertion only leaves the function it stands in; the wrapper makes Play stop too.
      ASSERT_NO_FATAL_FAILURE(CheckTokens());
    }
  }

 private:
  /// No scripted scene runs this long without asking for a tap.
  static constexpr int kLongestScene = 30 * kFramesPerSecond;

  void CheckTokens() {
    const Ref<Player> hero = game_.Hero();
    // The clock restarts whenever there is no hero, he is free in both respects, or a screen waits
    // for an answer. Only an unbroken hold of 30 seconds without any of these fails. The hero is
    // checked first because the later tests need him.
    if (!hero || (hero->IsInputEnabled() && hero->gameplayBlokcers.IsEmpty()) || IsWaitingForThePlayer()) {
      lastExplained_ = Time::Frame();
      return;
    }
    ASSERT_LT(Time::Frame() - lastExplained_, kLongestScene)
        << "In " << game_.ChamberId() << ", input is held by [" << Join(hero->inputBlockers.Tokens(), ", ")
        << "] and play by [" << Join(hero->gameplayBlokcers.Tokens(), ", ") << "].";
  }

  void Act() {
    // Out of 400 rolls, 1 quits, 4 hurt the hero, 12 move him elsewhere and 383 are ordinary
    // input. A roll of 1 to 4 while he is missing or takes no input falls through to Stray.
    const int roll = Below(400);
    if (roll == 0) {
      Quit();
    } else if (roll < 5 && game_.Hero() && game_.Hero()->IsInputEnabled()) {
      game_.Hero()->GetHurt(3, {});
    } else if (roll < 17) {
      Stray();
    } else {
      pad_ ? UsePad() : UseMouse();
    }
    game_.Step(Below(30));
  }

  // The count must not be 0, as it is the divisor; TapAny therefore checks for an empty list
  // first.
  int Below(std::size_t count) { return static_cast<int>(dice_() % count); }
  float Share() { return static_cast<float>(Below(1001)) / 1000; }
  Vec2 AnyPixel() { return Screen::Size() * Vec2{Share(), Share()}; }

  template <class T>
  void TapAny() {
    const std::vector<Vec2> pixels = Playtest::PixelsOnScreenOf<T>();
    game_.TapPixel(pixels.empty() ? AnyPixel() : pixels[Below(pixels.size())]);
  }

  void UseMouse() {
    // Of 8 rolls, one goes to each kind of button, one to any pixel, two to a drag held for up to
    // 89 frames, and the remaining three to objects in the world.
    switch (Below(8)) {
      case 0: return TapAny<IngameButton>();
      case 1: return TapAny<MenuButton>();
      case 2: return game_.TapPixel(AnyPixel());
      case 3:
      case 4:
        game_.Press(AnyPixel());
        game_.DragTo(AnyPixel());
        game_.Step(Below(90));
        return game_.Release();
      default: return TapAny<TileObject>();
    }
  }

  void UsePad() {
    if (Below(2) == 0)
      return game_.Press(Below(2) == 0 ? PadButton::AButtonPad : static_cast<PadButton>(Below(kPadButtonCount)));
    // Below(3) - 1 gives -1, 0 or 1, so an axis is pushed fully either way or let go.
    InputFeed::SetPadAxis(static_cast<PadAxis>(Below(kPadAxisCount)), static_cast<float>(Below(3) - 1));
  }

  /// Walking at random would never get far.
  void Stray() {
    const Ref<World> world = World::DoesInstanceExist();
    if (!world || !game_.RunUntilPlayable(0s)) return;
    const Ref<TileObject> landmark = world->tileObjectsOnTheMap[Below(world->tileObjectsOnTheMap.size())];
    // Aims one tile lower in y than the landmark, so that he lands next to it and not on it. Where
    // that tile is missing or blocked he stays where he is.
    const Ref<Tile> tile = World::GetTileAtPosition(landmark->GetPosition() - Vec2(0, World::tileSize));
    if (tile && !tile->IsBlocker()) game_.Teleport(tile->GetPosition());
  }

  void Quit() {
    framesOfEarlierRuns_ += Time::Frame();
    game_.QuitAndRestart();
    game_.StartSlot();
  }

  Playtest& game_;
  bool pad_;
  std::mt19937 dice_;
  int framesOfEarlierRuns_ = 0;
  int lastExplained_ = 0;
};

std::vector<std::string> CampaignChambers() {
  std::vector<std::string> ids;
  for (const auto& file : std::filesystem::directory_iterator(BuildInfo::SourceFolder() / "content/Chambers")) {
    // The stem drops the folder and the extension, leaving the chamber's id; files with another
    // prefix are skipped.
    if (const std::string id = file.path().stem(); id.starts_with("chamber_")) ids.push_back(id);
  }
  // A directory is listed in no specified order, and sorting keeps the order of the tests the same
  // everywhere.
  std::ranges::sort(ids);
  return ids;
}

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, BreaksNothing) {
  const int frames = FromEnvironment("GRUBBIN_RANDOM_FRAMES", 4000);
  // The chamber's id varies the seed through its length and last character. With the default of 1,
  // chamber_cyclop gives 1000 + 14 + 112 = 1126, and 1126 % 3 = 1 picks the controls. The same id
  // and variable thus replay the same game.
  const auto seed =
      static_cast<unsigned>(FromEnvironment("GRUBBIN_RANDOM_SEED", 1) * 1000 + GetParam().size() + GetParam().back());
  const auto controls = static_cast<InputType>(seed % 3);
  Playtest game({.chamber = GetParam(),
                 .squad = {"Poops/APoop", "Poops/Spikey", "Poops/Mushpoop", "Poops/Firepoop"},
                 .controls = controls,
                 .seed = seed});

  Monkey(game, controls == InputType::Pad, seed).Play(frames);
}

// The id doubles as the test's name, so it has to be unique and made of letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::ValuesIn(CampaignChambers()),
                         [](const auto& info) { return info.param; });

TEST_F(Campaign, RandomPlayBreaksNothingAtAnyStage) {
  unsigned seed = FromEnvironment("GRUBBIN_RANDOM_SEED", 1) * 1000;
  // The check comes before the quest is played, so the stage at which kUseKey becomes current
  // still gets its random run before the loop ends.
  while (CurrentQuest() != QuestId::kUseKey) {
    PlayOneQuest();
    SCOPED_TRACE(CurrentQuest());
    game.GetEngine().NotifyAppPause(true);
    // Copied after the pause, so that whatever the game saves on being paused is included.
    const auto saves = game.Fakes().store->committed;
    // The seed rises before each run, to 1001, 1002 and so on by default, so no two stages get the
    // same rolls.
    ASSERT_NO_FATAL_FAILURE(Monkey(game, false, ++seed).Play(FromEnvironment("GRUBBIN_RANDOM_FRAMES", 1000)));

    // The story goes on as if he had never been. The first restart is for the save that quitting makes.
    game.QuitAndRestart();
    // Has to stand between the two restarts: put back earlier, the copy could be overwritten on
    // quitting, and without the second restart the game would go on from the random player's
    // state.
    game.Fakes().store->committed = saves;
    game.QuitAndRestart();
    player.StartFirstSlot();
    player.WaitUntil([this] { return player.IsFree(); });
  }
}

}  // namespace
}  // namespace grubbin
