/*
 * Turns fingers or the mouse into clicks and, for the joystick type, into steering. Each poll
 * moves the present touches to the old list, sorts every finger into touch or joystick, and
 * finally checks whether the steering finger has lifted. Clicks down and up are then read from the
 * change in the number of touches. The joystick is kept in pixels and converted only when its
 * direction is asked for.
 */
#include "core/input/input_manager_touch.h"

#include "core/cursor_touch.h"
#include "core/input/screens_in_front.h"
#include "economy/inventory_screen.h"
#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "front_end/menu_options_screen.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"

namespace grubbin {
namespace {

// The mouse is given this id too, so it can steer as well.
constexpr int kJoystickFinger = 0;
/// The stick is at full deflection after a quarter of the joystick's size.
constexpr float kStickGain = 4;

Vec2 ToWorld(Vec2 pixel) {
  const Ref<Camera> camera = Camera::ForLayer(kInterfaceLayer);
  return camera ? camera->ScreenToWorld(pixel) : Vec2();
}

// Shorter vectors keep their length: (0.3, 0.4) stays, (3, 4) becomes (0.6, 0.8).
Vec2 AtMostUnitLength(Vec2 v) { return Length(v) > 1 ? Normalized(v) : v; }

bool IsJoystickBlocked() {
  const Ref<Player> hero = Player::DoesInstanceExist();
  const Ref<InventoryScreen> inventory = InventoryScreen::DoesInstanceExist();
  const Ref<MenuOptionsScreen> options = inventory ? inventory->optionsScreenInstance : nullptr;
  return (hero && hero->IsPlayerDead()) || IsTalkOrMenuInFront() || (options && options->IsPrivacyPolicyVisible());
}

}  // namespace

// Both lists must go: with only the present one emptied, the old one would be longer and read as a
// click up.
void InputManagerTouch::ResetInputData() {
  touchPosition_.clear();
  touchPositionOld_.clear();
}

void InputManagerTouch::UpdateInput() {
  // Has to be set again by a finger in this poll, or the stick reads as centred.
  joystickTouchPosition_.reset();
  touchPositionOld_ = std::exchange(touchPosition_, {});
  for (const Touch& touch : Input::Touches()) HandleTouch(touch);
  if (Input::Touches().empty() && Input::MouseHeld()) {
    // A click is one tap, however soon it follows the last: only fingers count their taps up.
    HandleTouch({.fingerId = kJoystickFinger, .position = Input::MousePosition(), .tapCount = 1});
  }
  TapWhenJoystickIsReleased();
}

void InputManagerTouch::HandleTouch(const Touch& touch) {
  const Vec2 worldPosition = ToWorld(touch.position);
  // With several fingers the last one handled decides. The count survives the lift, so it can
  // still be read on the click up.
  tapCounter_ = touch.tapCount;
  if (TakesJoystick(touch, worldPosition)) {
    // Must come before the id is stored, since the id is what makes the joystick active.
    if (!IsTouchJoystickActive()) joystickTouchPositionStart_ = touch.position;
    touchJoystickId_ = touch.fingerId;
    joystickTouchPosition_ = touch.position;
  } else if (touch.fingerId != touchJoystickId_) {
    // A steering finger that is blocked for now lands in neither branch: it does not click, and it
    // steers on from its old start once the block ends.
    touchPosition_.push_back(worldPosition);
  }
}

bool InputManagerTouch::TakesJoystick(const Touch& touch, Vec2 worldPosition) {
  if (!hasJoystick_ || touch.fingerId != kJoystickFinger || !Camera::ForInterface() || IsJoystickBlocked())
    return false;
  const Ref<IngameInterface> hud = IngameInterface::DoesInstanceExist();
  // A finger that already steers is not tested against the buttons, so it may slide over them.
  if (IsTouchJoystickActive() || !hud) return true;

  // The buttons test the present click, so the finger must be one for a moment.
  touchPosition_.push_back(worldPosition);
  const bool onButton = hud->IsAnyButtonClicked(false);
  // Taken out again because `HandleTouch` adds the finger itself when it is on a button; otherwise
  // it would count twice.
  touchPosition_.pop_back();
  return !onButton;
}

void InputManagerTouch::TapWhenJoystickIsReleased() {
  // The mouse is not among the touches, so without this test a held button would look like a
  // lifted finger.
  if (!IsTouchJoystickActive() || Input::MouseHeld()) return;
  const auto touches = Input::Touches();
  if (std::ranges::find(touches, touchJoystickId_, &Touch::fingerId) != touches.end()) return;
  touchJoystickId_ = kNoFinger;
  // The next poll clears this touch again, so the tap gives a click down now and, with no other
  // finger, a click up one poll later.
  touchPosition_.push_back(ToWorld(joystickTouchPositionStart_));
}

Vec2 InputManagerTouch::GetClickPosition() {
  if (!touchPosition_.empty()) return touchPosition_.front();
  LogInfo("");
  return {};
}

Vec2 InputManagerTouch::GetOnScreenTouchJoystickDirection() {
  const Ref<CursorTouch> cursor = CursorTouch::DoesInstanceExist();
  if (!joystickTouchPosition_ || !cursor) return {};
  // Both ends are converted with the same camera, so its movement cancels out.
  return AtMostUnitLength((ToWorld(*joystickTouchPosition_) - ToWorld(joystickTouchPositionStart_)) /
                          cursor->joystickSize);
}

Vec2 InputManagerTouch::GetAnalogLeftStick(bool withThreshold) {
  // The threshold applies after the gain: a drag of 0.1 of the size is compared as 0.4, and a
  // value equal to the threshold still gives zero.
  const Vec2 stick = AtMostUnitLength(GetOnScreenTouchJoystickDirection() * kStickGain);
  return withThreshold && Length(stick) <= CursorTouch::kStickThreshold ? Vec2() : stick;
}

}  // namespace grubbin
