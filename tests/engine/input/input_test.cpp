/*
 * Feeds input both directly through InputFeed and as SDL events through SdlInput, then checks what
 * Input shows the game. What is fed becomes visible at the next engine step. Changes to the same
 * button, axis or finger that arrive together are spread over several steps, so that no press is
 * lost. Input's state is static and outlives an engine, which is why a new engine has to start it
 * clean.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/sdl_input.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

// Press and release come with no step between them, as in a click shorter than a frame.
void Click(Vec2 position) {
  InputFeed::MoveMouse(position);
  InputFeed::SetMouseButton(true);
  InputFeed::SetMouseButton(false);
}

TEST(Input, EdgesLastOneFrameAndTheNextRunStartsClean) {
  {
    TestEngine engine;
    InputFeed::SetKey(Key::F7, true);
    EXPECT_FALSE(Input::AnyKeyHeld());
    engine.Step();
    EXPECT_TRUE(Input::Pressed(Key::F7) && Input::Held(Key::F7) && Input::AnyKeyHeld());
    // A second press without a release, as a keyboard's auto-repeat sends it.
    InputFeed::SetKey(Key::F7, true);
    engine.Step();
    EXPECT_TRUE(Input::Held(Key::F7));
    EXPECT_FALSE(Input::Pressed(Key::F7)) << "a key that repeats is not pressed again";
    // The key and this finger are still down when the engine goes, so the next one would inherit
    // them if nothing were cleared.
    InputFeed::SetTouch(1, {});
  }
  TestEngine engine;
  engine.Step();
  EXPECT_FALSE(Input::AnyKeyHeld());
  EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, PressesShorterThanAFrameAllShowEachAtItsOwnPlace) {
  TestEngine engine;
  const Vec2 clicks[] = {{10, 10}, {14, 12}, {400, 10}};
  for (const Vec2 click : clicks) Click(click);
  for (const Vec2 click : clicks) {
    engine.Step();
    EXPECT_TRUE(Input::MousePressed() && Input::MouseHeld());
    EXPECT_EQ(Input::MousePosition(), click);
    engine.Step();
    EXPECT_TRUE(Input::MouseReleased() && !Input::MouseHeld());
  }

  // Both values arrive before one step. Each gets a frame of its own, or the short push would be
  // overwritten by the 0.
  InputFeed::SetPadAxis(PadAxis::DPADVerticalPad, 1);
  InputFeed::SetPadAxis(PadAxis::DPADVerticalPad, 0);
  engine.Step();
  EXPECT_EQ(Input::Axis(PadAxis::DPADVerticalPad), 1);
  engine.Step();
  EXPECT_EQ(Input::Axis(PadAxis::DPADVerticalPad), 0);
}

TEST(Input, FingersTakeTheLowestFreeIdAndCountTheirTaps) {
  TestEngine engine;
  InputFeed::SetTouch(70, {10, 10});
  InputFeed::SetTouch(71, {500, 10});
  InputFeed::LiftTouch(70);
  InputFeed::SetTouch(72, {900, 10});
  InputFeed::LiftTouch(72);
  InputFeed::SetTouch(73, {905, 10});
  InputFeed::SetTouch(71, {520, 30});

  // Finger 70 gets id 0 and 71 gets 1. Lifting 70 frees 0, which 72 takes and, once lifted, 73
  // takes again. Touches are listed in the order they landed, hence 1 before 0.
  const std::vector<int> idsByFrame[] = {{0, 1}, {1}, {1, 0}, {1}, {1, 0}};
  for (const std::vector<int>& expected : idsByFrame) {
    engine.Step();
    std::vector<int> ids;
    for (const Touch& touch : Input::Touches()) ids.push_back(touch.fingerId);
    ASSERT_EQ(ids, expected);
  }
  EXPECT_EQ(Input::Touches()[0].position, Vec2(520, 30));
  EXPECT_EQ(Input::Touches()[0].tapCount, 1);
  // Finger 73 lands 5 units from where 72 was lifted, so it counts as the second tap there.
  EXPECT_EQ(Input::Touches()[1].tapCount, 2);
}

class SdlInputTest : public testing::Test {
 protected:
  void Frame() {
    for (SDL_Event event; SDL_PollEvent(&event);) sdl.Handle(event);
    engine.Step();
  }

  TestEngine engine;
  // Stands in for the game's mapping from window to screen: it turns y over in a height of 100, so
  // 20 becomes 80.
  SdlInput sdl{[](Vec2 point) { return Vec2(point.x, 100 - point.y); }};
};

TEST_F(SdlInputTest, OnlyTheRealLeftButtonClicks) {
  sdl.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  // SDL makes up mouse events for fingers and marks them with this id. Taking them too would let
  // one finger act as both touch and click.
  sdl.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  Frame();
  EXPECT_FALSE(Input::MouseHeld());
  sdl.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 20}});
  Frame();
  EXPECT_TRUE(Input::MouseHeld());
  EXPECT_EQ(Input::MousePosition(), Vec2(30, 80));
}

TEST_F(SdlInputTest, FingerLandsWhereItIsInTheWindow) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
  // SDL gives fingers as shares of the window: half of 200 is 100, and a quarter of 100 is 25,
  // turned over to 75. The window is gone before the step, so its size has to be read while the
  // event is handled.
  sdl.Handle({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f, .windowID = SDL_GetWindowID(window)}});
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);

  Frame();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 75));
  sdl.Handle({.tfinger = {.type = SDL_FINGERUP}});
  Frame();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(SdlInputTest, PadWorksFromBeingPluggedInUntilItIsPulledOut) {
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  Frame();
  // SDL finds a joystick by its instance id only while it is open, so a result here shows that the
  // frame before opened the new pad.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);
  Frame();

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  // SDL's stick axis grows downwards, so its minimum is fully up, which Input shows as +1.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  Frame();
  EXPECT_TRUE(Input::Pressed(PadButton::OptionsButtonPad));
  EXPECT_EQ(Input::Axis(PadAxis::DPADHorizontalPad), -1);
  EXPECT_EQ(Input::Axis(PadAxis::VerticalLeftPad), 1);

  // Pulled out with buttons and stick still held; no release is sent by the test, yet all must
  // read as let go.
  SDL_JoystickDetachVirtual(index);
  Frame();
  EXPECT_FALSE(Input::AnyKeyHeld());
  EXPECT_EQ(Input::Axis(PadAxis::VerticalLeftPad), 0);
}

}  // namespace
}  // namespace grubbin
