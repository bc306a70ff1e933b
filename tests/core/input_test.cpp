/*
 * Feeds raw touches, mouse and pad values through InputFeed and checks what InputManager and
 * CursorTouch make of them a frame at a time. A value set on the feed is seen by the game at its
 * next step, so the order of feeding and stepping is the substance of each test. The control type
 * given to Playtest decides how the same press is understood: at once as a click, or first as a
 * joystick.
 */
#include "engine/input/input.h"
#include "core/cursor_touch.h"
#include "core/global_settings.h"
#include "core/input_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "interface/selection_marker.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

const Vec2 kFreeGround{800, 450};

/// "down", "held" and "up" in the frames to come, as "d", "h", "u" and "." for nothing.
std::string Clicks(Playtest& game, int frames) {
  std::string seen;
  for (const Ref<InputManager> input = InputManager::Instance(); frames > 0; --frames) {
    game.Step();
    // One letter a frame, asked in this order, so a frame that is both down and held shows as "d".
    seen += input->GetClickDown() ? 'd' : input->GetClick() ? 'h' : input->GetClickUp() ? 'u' : '.';
  }
  return seen;
}

TEST(Touch, AUsedClickIsUnseenUntilTheFingerLifts) {
  Playtest game({.chamber = "arena"});
  InputFeed::SetTouch(7, kFreeGround);
  EXPECT_EQ(Clicks(game, 3), "dhh");
  // Marks the click as used. The finger is still down, but neither the hold nor the later lift may
  // show.
  InputManager::Instance()->ResetInputData();
  EXPECT_EQ(Clicks(game, 2), "..");
  InputFeed::LiftTouch(7);
  EXPECT_EQ(Clicks(game, 1), ".");
  // Down and up fall between two steps, yet neither is lost: they are dealt out over two frames,
  // "d" and then "u".
  InputFeed::SetTouch(7, kFreeGround);
  InputFeed::LiftTouch(7);
  EXPECT_EQ(Clicks(game, 3), "du.");
}

TEST(Touch, AMouseClickIsOneTapWhileQuickFingerTapsAddUp) {
  // Six poops are more than either case sends, so the squad does not limit the count.
  const std::vector<std::string> squad(6, kBasicPoop);
  const auto tapQuickly = [](Playtest& game, int taps, const std::function<void(Vec2)>& tap) {
    const Ref<TileObject> sandbag = game.Find(kSandbag);
    game.Run(1s);
    for (int i = 0; i < taps; ++i) tap(Playtest::PixelOf(sandbag->GetNode()));
    return std::ssize(sandbag->poopsAttackingMe);
  };
  {
    // The braces end this game before the next one starts.
    Playtest game(Yard("e: Enemies/Sandbag", {"@...e"}, squad));
    EXPECT_EQ(tapQuickly(game, 3, [&game](Vec2 pixel) { game.TapPixel(pixel); }), 3);
  }
  Playtest game(Yard("e: Enemies/Sandbag", {"@...e"}, squad));
  // Two finger taps send three poops, as the first sends one and the second two, while three mouse
  // clicks send one each.
  EXPECT_EQ(tapQuickly(game, 2,
                       [&game](Vec2 pixel) {
                         InputFeed::SetTouch(1, pixel);
                         game.Step(2);
                         InputFeed::LiftTouch(1);
                         game.Step(2);
                       }),
            3);
}

TEST(Joystick, SteersWhileHeldAndTapsItsStartOnRelease) {
  Playtest game({.chamber = "arena", .controls = InputType::TouchJoystick});
  const Ref<InputManager> input = InputManager::Instance();
  // Turns the joystick's size from world units into pixels: the screen's height covers twice
  // kBaseSize. The drags below are shares of this size.
  const float size = CursorTouch::Instance()->joystickSize * Screen::Height() / (2 * Camera::kBaseSize);

  InputFeed::MoveMouse(kFreeGround);
  InputFeed::SetMouseButton(true);
  EXPECT_EQ(Clicks(game, 3), "...");
  // A drag of 0.005 is too small to steer, 0.125 gives half a push, and from 0.25 on the stick is
  // full: a drag of 3 still reads 1.
  for (const auto& [drag, stick] : {std::pair{0.005f, 0.0f}, {0.125f, 0.5f}, {0.25f, 1}, {3, 1}}) {
    game.DragTo(kFreeGround + Vec2(0, drag * size));
    EXPECT_NEAR(input->GetAnalogLeftStick(true).y, stick, 0.01) << drag;
  }
  game.Run(0.5s);
  EXPECT_TRUE(CursorTouch::Instance()->IsJoystickVisible());

  InputFeed::SetMouseButton(false);
  // The click comes only on release, and at the place where the press began, although the drag
  // ended three joystick sizes away.
  EXPECT_EQ(Clicks(game, 1), "d");
  EXPECT_LT(Distance(Playtest::PixelOf(input->GetClickPosition()), kFreeGround), 10);
  EXPECT_EQ(Clicks(game, 2), "u.");
}

TEST(Controls, ATypeThatIsNotOfferedGivesWayToTheFirst) {
  // Keyboard and mouse are not on offer here, and what replaces them depends on the type the game
  // was started with, not on the one asked for.
  for (const auto& [started, fallBack] :
       {std::pair{InputType::Touch, InputType::TouchJoystick}, {InputType::Pad, InputType::Pad}}) {
    Playtest game({.chamber = "arena", .controls = started});
    GlobalSettings::SetControlsType(InputType::KeyboardMouse);
    EXPECT_EQ(InputManager::Instance()->inputType, fallBack);
  }
}

TEST(Pad, TheStickIsShapedAndTheCrossRunsAFrameLate) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  const Ref<InputManager> input = InputManager::Instance();
  // Past a dead zone the push is squared: 0.6 gives 0.36, while 0.54 still gives nothing.
  for (const auto& [pushed, shaped] : {std::pair{0.54f, 0.0f}, {0.6f, 0.36f}, {1, 1}, {0, 0}}) {
    InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, pushed);
    game.Step();
    EXPECT_NEAR(input->GetAnalogLeftStick(true).x, shaped, 1e-5) << pushed;
  }

  InputFeed::SetPadAxis(PadAxis::DPADHorizontalPad, 1);
  // The axis stays pushed throughout, but the shortcut fires for a single frame, the second.
  for (const bool pressed : {false, true, false}) {
    game.Step();
    EXPECT_EQ(input->CheckShortcutButtonFromString("DPADRight"), pressed);
  }
}

TEST(Pad, TheAimSpeedsUpStopsAtTheEdgeAndFadesAtRest) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  const Ref<SelectionMarker> aim = CursorTouch::Instance()->aimMarker;
  // The aim is pushed to the left, so before minus after comes out positive.
  const auto stepLength = [&] {
    const float before = aim->GetNode().LocalPosition().x;
    game.Step();
    return before - aim->GetNode().LocalPosition().x;
  };

  InputFeed::SetPadAxis(PadAxis::HorizontalRightPad, -1);
  game.Step();
  // The factor of 60 turns the way of one frame into a speed per second: about 4.7 at first, 24
  // after half a second.
  EXPECT_NEAR(stepLength() * 60, 4.7, 0.5);
  game.Run(0.5s);
  EXPECT_NEAR(stepLength() * 60, 24, 0.1);
  game.Run(1s);
  // A second and a half of pushing would carry the aim farther, so this is the edge that holds it.
  EXPECT_FLOAT_EQ(aim->GetNode().LocalPosition().x, -9.6f);

  // So slight a push counts as rest, and the marker has faded out after about 3.2 seconds.
  InputFeed::SetPadAxis(PadAxis::HorizontalRightPad, -0.19f);
  EXPECT_NEAR(game.TimeUntil([&] { return aim->spriteRenderer->color.a == 0; }), 3.2, 0.05);
}

}  // namespace
}  // namespace grubbin
