// A run is a function of its seed and its input: the second of two runs is fed exactly what the first was fed, and
// they must end alike, down to the last bit of every position.
#include <functional>
#include <random>

#include "core/cursor_touch.h"
#include "enemies/enemy.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "front_end/menu_button.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/ingame_button.h"
#include "saves/key_lines.h"
#include "story/quest_manager.h"
#include "support/game/playtest.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr int kFrames = 4000;
constexpr std::uint64_t kSeed = 11;

/// One thing that the player does, then the frames he waits.
struct Action {
  enum class Kind { Tap, Drag, Button, Sticks };

  Kind kind = Kind::Tap;
  Vec2 pixel{};
  Vec2 dragEnd{};
  /// How long a drag or a push of the sticks lasts.
  int holdFrames = 0;
  PadButton button{};
  std::vector<std::pair<PadAxis, float>> axes;
  int waitFrames = 0;
};

void Perform(Playtest& game, const Action& action) {
  switch (action.kind) {
    case Action::Kind::Tap: game.TapPixel(action.pixel); break;
    case Action::Kind::Drag:
      game.Press(action.pixel);
      game.DragTo(action.dragEnd);
      game.Step(action.holdFrames);
      game.Release();
      break;
    case Action::Kind::Button: game.Press(action.button); break;
    case Action::Kind::Sticks:
      for (const auto& [axis, value] : action.axes) InputFeed::SetPadAxis(axis, value);
      game.Step(action.holdFrames);
      for (const auto& [axis, value] : action.axes) InputFeed::SetPadAxis(axis, 0);
      break;
  }
  game.Step(action.waitFrames);
}

/// A player who makes for the enemies, and now and then does anything at all. What he does depends on what he sees,
/// which is why a replay takes his actions and not his dice.
class Inventor {
 public:
  Inventor(Playtest& game, bool pad) : game_(game), pad_(pad) {}

  Action Next() {
    Action action = pad_ ? OnThePad() : WithTheMouse();
    if (aimFrames_ == 0) action.waitFrames = Below(30);
    return action;
  }

 private:
  /// Where the hero walks to reach an enemy rather than sends his poops at it.
  static constexpr float kFarAway = 4;
  /// The share of the screen at each edge where the interface lies.
  static constexpr float kMargin = 0.18f;
  static constexpr int kLongestAim = 30;
  /// Just enough to take the aim from the game.
  static constexpr float kLightestPush = 0.4f;

  Action OnThePad() {
    if (aimFrames_ > 0) return Aim();
    if (game_.Hero() && !game_.Hero()->IsInputEnabled()) {
      return Press(Below(3) == 0 ? PadButton::AButtonPad : PadButton::BButtonPad);
    }
    const Ref<Enemy> enemy = NearestEnemy();
    const int roll = Below(10);
    if (!enemy || roll == 0) return Press(static_cast<PadButton>(Below(kPadButtonCount)));
    const Vec2 way = enemy->GetPosition() - game_.Hero()->GetPosition();
    // A straight line ends at the first tree, so some steps go anywhere.
    const Vec2 push = roll < 3 ? Normalized(Vec2(AnyPixel() - Screen::Size() / 2.0f) * Vec2(1, -1)) : Normalized(way);
    if (Length(way) > kFarAway || roll < 5) {
      return Sticks({{PadAxis::HorizontalLeftPad, push.x}, {PadAxis::VerticalLeftPad, push.y}}, Below(40) + 1);
    }
    aimed_ = enemy;
    aimFrames_ = kLongestAim;
    return Sticks({{PadAxis::HorizontalLeftPad, 0}, {PadAxis::VerticalLeftPad, 0}}, 1);
  }

  /// Brings the aim onto the enemy a frame at a time, as a thumb would, and then pulls the trigger.
  Action Aim() {
    --aimFrames_;
    const Ref<CursorTouch> cursor = CursorTouch::DoesInstanceExist();
    if (!aimed_ || aimed_->dead || !cursor || aimFrames_ == 0) {
      aimFrames_ = 0;
      return Sticks({{PadAxis::HorizontalRightPad, 0}, {PadAxis::VerticalRightPad, 0}}, 1);
    }
    const Vec2 aim = Vec2(cursor->GetGroundTouchPosition()) - Vec2(0, cursor->GetTouchShadowOffsetY());
    if (!cursor->GetAutoAim() && PlayerUserInterface::GetActiveTileObject(aim) == aimed_) {
      aimFrames_ = 0;
      return Sticks({{PadAxis::HorizontalRightPad, 0}, {PadAxis::VerticalRightPad, 0}, {PadAxis::RTButtonPad, 1}}, 2);
    }
    const Vec2 way = aimed_->GetPosition() - aim;
    const Vec2 push = Length(way) > 0 ? Normalized(way) * std::clamp(Length(way), kLightestPush, 1.0f) : Vec2(1, 0);
    return Sticks({{PadAxis::HorizontalRightPad, push.x}, {PadAxis::VerticalRightPad, push.y}}, 1);
  }

  Action WithTheMouse() {
    // Whatever holds the hero, a screen, a talk or the wheel, is left by its buttons.
    if (game_.Hero() && !game_.Hero()->IsInputEnabled() && Below(2) == 0) {
      return Tap(Below(2) == 0 ? PixelOfAny<IngameButton>() : PixelOfAny<MenuButton>());
    }
    switch (Below(8)) {
      case 0:
      case 1: return {.kind = Action::Kind::Drag, .pixel = AnyPixel(), .dragEnd = AnyPixel(), .holdFrames = Below(90)};
      case 2: return Tap(AnyPixel());
      default: {
        const Ref<Enemy> enemy = NearestEnemy();
        return Tap(enemy ? OnScreen(Playtest::PixelOf(enemy->GetNode())) : AnyPixel());
      }
    }
  }

  static Action Tap(Vec2 pixel) { return {.kind = Action::Kind::Tap, .pixel = pixel}; }
  static Action Press(PadButton button) { return {.kind = Action::Kind::Button, .button = button}; }
  static Action Sticks(std::vector<std::pair<PadAxis, float>> axes, int holdFrames) {
    return {.kind = Action::Kind::Sticks, .holdFrames = holdFrames, .axes = std::move(axes)};
  }

  Ref<Enemy> NearestEnemy() const {
    const Ref<Player> hero = game_.Hero();
    if (!hero) return nullptr;
    Ref<Enemy> nearest;
    for (const Ref<Enemy>& enemy : Stage::FindAllOfType<Enemy>()) {
      if (enemy->dead || !enemy->inUse) continue;
      if (!nearest ||
          Distance(enemy->GetPosition(), hero->GetPosition()) < Distance(nearest->GetPosition(), hero->GetPosition())) {
        nearest = enemy;
      }
    }
    return nearest;
  }

  /// A pixel off the screen is brought in along the way from the hero, so that a tap walks him towards it.
  Vec2 OnScreen(Vec2 pixel) const {
    const Vec2 centre = game_.Hero() ? Playtest::PixelOf(game_.Hero()->GetPosition()) : Screen::Size() / 2.0f;
    const Vec2 margin = Screen::Size() * kMargin;
    const Vec2 low = margin;
    const Vec2 high = Screen::Size() - margin;
    const Vec2 way = pixel - centre;
    float share = 1;
    for (int axis = 0; axis < 2; ++axis) {
      if (pixel[axis] < low[axis]) share = std::min(share, (low[axis] - centre[axis]) / way[axis]);
      if (pixel[axis] > high[axis]) share = std::min(share, (high[axis] - centre[axis]) / way[axis]);
    }
    return centre + way * std::max(share, 0.0f);
  }

  template <class T>
  Vec2 PixelOfAny() {
    const std::vector<Vec2> pixels = Playtest::PixelsOnScreenOf<T>();
    return pixels.empty() ? AnyPixel() : pixels[static_cast<std::size_t>(Below(static_cast<int>(pixels.size())))];
  }

  int Below(int count) { return static_cast<int>(dice_() % static_cast<unsigned>(count)); }
  /// Away from the buttons at the edges, which the hero's own taps leave alone.
  Vec2 AnyPixel() {
    const auto share = [this] { return kMargin + (1 - 2 * kMargin) * static_cast<float>(Below(1001)) / 1000; };
    return Screen::Size() * Vec2{share(), share()};
  }

  Playtest& game_;
  bool pad_;
  std::mt19937 dice_{5};
  Ref<Enemy> aimed_;
  int aimFrames_ = 0;
};

/// Everything that a difference in the run would show in, exactly.
std::string Digest(Playtest& game) {
  std::string digest =
      fmt::format("frame {} scene {} chamber {}\n", Time::Frame(), Stage::SceneName(), game.ChamberId());
  if (const Ref<Player> hero = game.Hero()) {
    digest += fmt::format("hero {:a} {:a} hearts {} dead {}\n", hero->GetPosition().x, hero->GetPosition().y,
                          hero->GetHeartsHalves(), hero->IsPlayerDead());
  }
  for (const Ref<TileObject>& object : Stage::FindAllOfType<TileObject>()) {
    digest += fmt::format("{} {} {:a} {:a} hp {} dead {}\n", object->GetNode().Path(), object->elementId,
                          object->GetPosition().x, object->GetPosition().y, object->hp, object->dead);
  }
  digest += fmt::format("coins {} gems {}\n", Player::GetCollectedCoins(), Player::GetCollectedGems());
  for (const auto& [item, count] : Player::GetCollectedItems()) digest += fmt::format("item {} {}\n", item, count);
  if (const Ref<Quest> quest = QuestManager::GetCurrentQuest()) digest += "quest " + quest->GetQuestId() + "\n";
  const FakeStore& store = *game.Fakes().store;
  for (const std::string& key : store.Keys()) digest += fmt::format("record {}: {}\n", key, *store.Get(key));
  for (const auto& [key, value] : store.committed) digest += fmt::format("committed {}: {}\n", key, value);
  return digest;
}

struct Outcome {
  std::string digest;
  int enemiesHurt = 0;
};

Outcome Play(InputType controls, const std::function<Action(Playtest&)>& next) {
  Playtest game({.chamber = "chamber_swamp",
                 .squad = {"Poops/APoop", "Poops/Spikey", "Poops/Mushpoop", "Poops/Firepoop"},
                 .controls = controls,
                 .seed = kSeed});
  // At any time: a death builds the chamber again, with its enemies whole.
  int enemiesHurt = 0;
  while (Time::Frame() < kFrames) {
    Perform(game, next(game));
    enemiesHurt = std::max(
        enemiesHurt, static_cast<int>(std::ranges::count_if(Stage::FindAllOfType<Enemy>(), [](const Ref<Enemy>& enemy) {
          return enemy->hp < enemy->GetStartHP();
        })));
  }
  return {.digest = Digest(game), .enemiesHurt = enemiesHurt};
}

class Replay : public testing::TestWithParam<InputType> {};

TEST_P(Replay, EndsWhereTheRunItCopiesEnded) {
  std::vector<Action> script;
  std::optional<Inventor> inventor;
  const Outcome first = Play(GetParam(), [&](Playtest& game) {
    if (!inventor) inventor.emplace(game, GetParam() == InputType::Pad);
    return script.emplace_back(inventor->Next());
  });
  EXPECT_GT(first.enemiesHurt, 0) << "There was no fight to repeat.";

  std::size_t played = 0;
  const Outcome second =
      Play(GetParam(), [&](Playtest&) { return played < script.size() ? script[played++] : Action{}; });
  EXPECT_EQ(played, script.size());
  const std::vector<std::string> was = SplitLines(first.digest);
  const std::vector<std::string> is = SplitLines(second.digest);
  const auto [wasLine, isLine] = std::ranges::mismatch(was, is);
  EXPECT_TRUE(wasLine == was.end() && isLine == is.end())
      << "The first difference:\n  " << (wasLine == was.end() ? "(nothing)" : *wasLine) << "\nbecame\n  "
      << (isLine == is.end() ? "(nothing)" : *isLine);
}

INSTANTIATE_TEST_SUITE_P(, Replay, testing::Values(InputType::Touch, InputType::TouchJoystick, InputType::Pad),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace grubbin
