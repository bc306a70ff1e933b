// A player who has no idea: taps, drags, pad presses, deaths and quits, starting in every chamber.
// GRUBBIN_RANDOM_FRAMES=100000 makes each run that long, and GRUBBIN_RANDOM_SEED plays other games.
#include <cstdlib>
#include <random>

#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/host/build_info.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "front_end/menu_button.h"
#include "hero/player.h"
#include "interface/ingame_button.h"
#include "support/game/playtest.h"
#include "world/world.h"

namespace grubbin {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? TryParseInt(text).value_or(fallback) : fallback;
}

class Monkey {
 public:
  Monkey(Playtest& game, bool pad, unsigned seed) : game_(game), pad_(pad), dice_(seed) {}

  void Act() {
    const int roll = Below(200);
    if (roll == 0) {
      Quit();
    } else if (roll < 3 && game_.Hero() && game_.Hero()->IsInputEnabled()) {
      game_.Hero()->GetHurt(3, {});
    } else if (roll < 9) {
      Stray();
    } else {
      pad_ ? UsePad() : UseMouse();
    }
    game_.Step(Below(30));
  }

 private:
  int Below(std::size_t count) { return static_cast<int>(dice_() % count); }
  float Share() { return static_cast<float>(Below(1001)) / 1000; }
  Vec2 AnyPixel() { return Screen::Size() * Vec2{Share(), Share()}; }

  template <class T>
  void TapAny() {
    std::vector<Vec2> pixels;
    for (const Ref<T>& thing : Stage::FindAllOfType<T>()) {
      const Vec2 pixel = Playtest::PixelOf(thing->GetNode());
      if (Rect{{}, Screen::Size()}.Contains(pixel)) pixels.push_back(pixel);
    }
    game_.TapPixel(pixels.empty() ? AnyPixel() : pixels[Below(pixels.size())]);
  }

  void UseMouse() {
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
    InputFeed::SetPadAxis(static_cast<PadAxis>(Below(kPadAxisCount)), static_cast<float>(Below(3) - 1));
  }

  /// Walking at random would never get far.
  void Stray() {
    const Ref<World> world = World::DoesInstanceExist();
    if (!world || !game_.RunUntilPlayable(0s)) return;
    const Ref<TileObject> landmark = world->tileObjectsOnTheMap[Below(world->tileObjectsOnTheMap.size())];
    const Ref<Tile> tile = World::GetTileAtPosition(landmark->GetPosition() - Vec2(0, World::tileSize));
    if (tile && !tile->IsBlocker()) game_.Teleport(tile->GetPosition());
  }

  void Quit() {
    framesOfEarlierRuns += Time::Frame();
    game_.QuitAndRestart();
    game_.StartSlot();
  }

 public:
  int framesOfEarlierRuns = 0;

 private:
  Playtest& game_;
  bool pad_;
  std::mt19937 dice_;
};

std::vector<std::string> CampaignChambers() {
  std::vector<std::string> ids;
  for (const auto& file : std::filesystem::directory_iterator(BuildInfo::SourceFolder() / "content/Chambers")) {
    if (const std::string id = file.path().stem(); id.starts_with("chamber_")) ids.push_back(id);
  }
  std::ranges::sort(ids);
  return ids;
}

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, BreaksNothing) {
  const int frames = FromEnvironment("GRUBBIN_RANDOM_FRAMES", 4000);
  const auto seed =
      static_cast<unsigned>(FromEnvironment("GRUBBIN_RANDOM_SEED", 1) * 1000 + GetParam().size() + GetParam().back());
  const auto controls = static_cast<InputType>(seed % 3);
  Playtest game({.chamber = GetParam(),
                 .squad = {"Poops/APoop", "Poops/Spikey", "Poops/Mushpoop", "Poops/Firepoop"},
                 .controls = controls,
                 .seed = seed});

  Monkey monkey(game, controls == InputType::Pad, seed);
  while (monkey.framesOfEarlierRuns + Time::Frame() < frames) {
    monkey.Act();
    for (const Ref<TileObject>& object : Stage::FindAllOfType<TileObject>()) {
      ASSERT_TRUE(IsFinite(object->GetPosition())) << object->Name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::ValuesIn(CampaignChambers()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace grubbin
