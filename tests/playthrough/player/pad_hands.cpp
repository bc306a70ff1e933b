/*
 * Plays with the pad by setting sticks, triggers and buttons and then letting frames run. A stick
 * keeps its push until it is set again, so commands and button presses first put the walking stick
 * to rest. Poops are sent by steering the game's cursor onto the target and pulling the trigger.
 * In the shop, a search over the links between menu buttons gives one push at a time, until the
 * focus is on the upgrade and A buys it.
 */
#include <deque>

#include "core/cursor_touch.h"
#include "economy/upgrade_slot.h"
#include "engine/input/input.h"
#include "front_end/menu_button_switcher.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/ingame_button.h"
#include "playthrough/player/hands.h"

namespace grubbin {
namespace {

constexpr int kLongestAim = 30;
constexpr float kArmsLength = 1.8f;
constexpr int kMostMenuPresses = 40;
/// Just enough to take the aim from the game.
constexpr float kLightestPush = 0.4f;

// Keyed by the shortcut names that the buttons carry. Press throws for a name that is neither here
// nor in kDirections.
const std::map<std::string, PadButton> kButtons{
    {"A", PadButton::AButtonPad}, {"B", PadButton::BButtonPad},         {"X", PadButton::XButtonPad},
    {"Y", PadButton::YButtonPad}, {"R3", PadButton::RightAnalogButton},
};
const std::map<std::string, Vec2> kDirections{{"DPADUp", {0, 1}}, {"DPADLeft", {-1, 0}}, {"DPADRight", {1, 0}}};

void SetStick(PadAxis horizontal, PadAxis vertical, Vec2 push) {
  InputFeed::SetPadAxis(horizontal, push.x);
  InputFeed::SetPadAxis(vertical, push.y);
}
void SetWalk(Vec2 push) { SetStick(PadAxis::HorizontalLeftPad, PadAxis::VerticalLeftPad, push); }
void SetAim(Vec2 push) { SetStick(PadAxis::HorizontalRightPad, PadAxis::VerticalRightPad, push); }

/// The first push of the shortest way through a menu.
Vec2 PushTowards(Ref<MenuButtonSwitcher> goal) {
  // Breadth first, so the goal is first met by a shortest way. Each entry carries the push that
  // its way began with: right, right, up is remembered as right.
  std::deque<std::pair<Ref<MenuButtonSwitcher>, Vec2>> open{{*MenuButtonSwitcher::selectedMenuButton, Vec2(0)}};
  for (std::vector<Ref<MenuButtonSwitcher>> seen; !open.empty(); open.pop_front()) {
    const auto [at, first] = open.front();
    // Still zero when the goal has the focus already, which Buy takes as the sign to confirm.
    if (at == goal) return first;
    // A button without a neighbour on some side queues an empty link, which is dropped here; seen
    // keeps menus that wrap round from looping for ever.
    if (!at || Contains(seen, at)) continue;
    seen.push_back(at);
    for (const auto& [next, push] : {std::pair(at->menuButtonOnLeft, Vec2(-1, 0)),
                                     {at->menuButtonOnRight, {1, 0}},
                                     {at->menuButtonOnTop, {0, 1}},
                                     {at->menuButtonOnBottom, {0, -1}}}) {
      open.emplace_back(next, first == Vec2(0) ? push : first);
    }
  }
  throw std::runtime_error("The pad cannot reach " + goal->Name());
}

class PadHands : public Hands {
 public:
  explicit PadHands(Playtest& game) : game_(game) {}

  void Steer(Vec2 direction) override {
    SetWalk(Normalized(direction));
    game_.Step(kFramesPerMove);
  }

  void Rest() override { Steer(Vec2(0)); }

  void SendPoopAt(Ref<TileObject> target) override {
    SetWalk(Vec2(0));
    const bool aimed = Aim(target);
    SetAim(Vec2(0));
    // Without an aim the trigger stays up, or the poop would go to whatever the cursor is on. The
    // frames run all the same.
    InputFeed::SetPadAxis(PadAxis::RTButtonPad, aimed ? 1 : 0);
    game_.Step(2);
    // Let go for two frames, so that the next command counts as a new pull.
    InputFeed::SetPadAxis(PadAxis::RTButtonPad, 0);
    game_.Step(2);
  }

  // The button goes to whatever is nearest.
  void Touch(Ref<TileObject> object) override {
    const Vec2 way = object->GetPosition() - game_.Hero()->GetPosition();
    // A press carries no target, so he first walks up within kArmsLength to make this object the
    // likely nearest.
    Length(way) > kArmsLength ? Steer(way) : Continue();
  }

  void Press(Ref<IngameButton> button) override {
    const std::string shortcut = button->padShortcutButton;
    if (kDirections.contains(shortcut)) return PushDpad(kDirections.at(shortcut));
    if (!kButtons.contains(shortcut)) throw std::runtime_error("The pad cannot press " + button->Name());
    Press(kButtons.at(shortcut));
  }

  void Continue() override { Press(PadButton::AButtonPad); }
  void AnswerNo() override { Press(PadButton::BButtonPad); }
  void SkipCutscene() override { Press(PadButton::OptionsButtonPad); }

  // The focus begins on what is wanted in every menu on the way.
  void StartFirstSlot() override {
    std::ignore = game_.RunUntilScene("menu");
    // Gives up after kMostMenuPresses, so a menu that does not lead on cannot hold the run for
    // ever.
    for (int press = 0; press < kMostMenuPresses && Stage::SceneName() == "menu"; ++press) {
      Continue();
      game_.Run(0.5s);
    }
  }

  void Buy(Ref<UpgradeSlot> upgrade) override {
    if (const Ref<IngameButton> tab = ClosedTabOf(upgrade)) return Press(tab);
    // Worked out anew from the present focus on each call, so a push that went astray is made good
    // by the next.
    const Vec2 push = PushTowards(MenuButtonSwitcher::Of(*upgrade));
    push == Vec2(0) ? Continue() : PushDpad(push);
  }

 private:
  void Press(PadButton button) {
    SetWalk(Vec2(0));
    game_.Press(button);
  }

  void PushDpad(Vec2 push) {
    // The centre has to follow the push, or two pushes the same way would look like one long one.
    for (const Vec2 held : {push, Vec2(0)}) {
      SetStick(PadAxis::DPADHorizontalPad, PadAxis::DPADVerticalPad, held);
      game_.Step(3);
    }
  }

  // Steers the cursor for up to kLongestAim frames, looking again at target and cursor in each, as
  // both may move. False if the target shows no point to aim at or time runs out.
  bool Aim(Ref<TileObject> target) {
    for (int frame = 0; frame < kLongestAim; ++frame, game_.Step()) {
      const std::optional<Vec2> point = AimPoint(target);
      if (!point) return false;
      const Ref<CursorTouch> cursor = CursorTouch::Instance();
      const Vec2 aim = Vec2(cursor->touchPosForShadow) - Vec2(0, cursor->touchShadowOffsetY);
      // Being on the target is not enough while the game aims by itself: the stick must have taken
      // over first.
      if (!cursor->autoAim && PlayerUserInterface::GetActiveTileObject(aim) == target) return true;
      // Exactly on the point there is no direction to push in, so any push will do to end the
      // automatic aim.
      const Vec2 way = *point == aim ? Vec2(1, 0) : *point - aim;
      // The push eases off near the point but keeps to the range: 3 away gives 1, 0.7 away gives
      // 0.7, and 0.2 away gives 0.4.
      SetAim(Normalized(way) * std::clamp(Length(way), kLightestPush, 1.0f));
    }
    return false;
  }

  Playtest& game_;
};

}  // namespace

std::unique_ptr<Hands> PadHandsFor(Playtest& game) { return std::make_unique<PadHands>(game); }

}  // namespace grubbin
