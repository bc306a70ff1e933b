#include "core/input/input_manager_pad.h"

#include <utility>

namespace grubbin {
namespace {

constexpr float kDeadZone = 0.55f;

Vec2 Stick(PadAxis horizontal, PadAxis vertical) { return {Input::Axis(horizontal), Input::Axis(vertical)}; }

}  // namespace

void InputManagerPad::UpdateInput() {
  bButton_ = Input::Pressed(PadButton::BButtonPad);
  optionsButton_ = Input::Pressed(PadButton::OptionsButtonPad);

  const auto side = [](float axis) { return (axis > kHalfWay) - (axis < -kHalfWay); };
  dpadHeldOld_ = std::exchange(dpadHeld_, {side(dpad_.x), side(dpad_.y)});

  dpad_ = Stick(PadAxis::DPADHorizontalPad, PadAxis::DPADVerticalPad);
  analogLeftStick_ = Stick(PadAxis::HorizontalLeftPad, PadAxis::VerticalLeftPad);
  analogRightStick_ = Stick(PadAxis::HorizontalRightPad, PadAxis::VerticalRightPad);
}

// What is remembered is the press, not the held state, so only a press that is over by the next call counts.
bool InputManagerPad::GetClickUp() {
  const bool released = aButtonOld_ && !GetClick();
  aButtonOld_ = !released && GetAButton();
  return released;
}

// The dead zone is far wider than any threshold, so asking for one changes nothing.
Vec2 InputManagerPad::GetAnalogLeftStick(bool) {
  const float length = Length(analogLeftStick_);
  if (length < kDeadZone) return {};
  return length > 1 ? analogLeftStick_ / length : analogLeftStick_ * length;
}

}  // namespace grubbin
