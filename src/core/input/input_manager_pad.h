/*
 * Answers for the game pad from two sources: most buttons and the triggers are read from Input
 * when asked, while B, Options, the sticks and the d-pad are kept from the last `UpdateInput`. The
 * d-pad is an axis, so its presses are worked out by comparing two remembered states.
 */
#pragma once

#include "core/input/input_manager_extension.h"
#include "engine/input/input.h"

namespace grubbin {

/// The game pad. A is the click, which has no position.
class InputManagerPad final : public InputManagerExtension {
 public:
  // Only B and Options can be withdrawn here, because they are stored; the sticks and the d-pad
  // keep their last values.
  void ResetInputData() override { bButton_ = optionsButton_ = false; }
  void UpdateInput() override;

  bool GetClick() override { return Input::Held(PadButton::AButtonPad); }
  bool GetClickDown() override { return GetAButton(); }
  // Asking changes `aButtonOld_`: a second call after the same release gives false, and a press
  // goes unnoticed unless this is called while `GetAButton` is true.
  bool GetClickUp() override;

  Vec2 GetAnalogLeftStick(bool withThreshold) override;
  Vec2 GetAnalogRightStick() override { return analogRightStick_; }
  bool GetLeftAnalogButton() override { return Input::Held(PadButton::LeftAnalogButton); }
  bool GetRightAnalogButton() override { return Input::Held(PadButton::RightAnalogButton); }

  bool GetAButton() override { return Input::Pressed(PadButton::AButtonPad); }
  bool GetBButton() override { return bButton_; }
  bool GetXButton() override { return Input::Pressed(PadButton::XButtonPad); }
  bool GetYButton() override { return Input::Pressed(PadButton::YButtonPad); }
  bool GetLBButton() override { return Input::Pressed(PadButton::LBButtonPad); }
  bool GetRBButton() override { return Input::Pressed(PadButton::RBButtonPad); }
  // A trigger is an axis, so this stays true for as long as it is pulled past half way.
  bool GetLTButton() override { return Input::Axis(PadAxis::LTButtonPad) > kHalfWay; }
  bool GetRTButton() override { return Input::Axis(PadAxis::RTButtonPad) > kHalfWay; }
  bool GetSelectButton() override { return Input::Pressed(PadButton::SelectButtonPad); }
  bool GetOptionsButton() override { return optionsButton_; }

  // True from the poll that finds the new side until the next one. Going straight from right to
  // left, 1 to -1, counts as a press too.
  bool GetDPADLeftButton() override { return dpadHeld_.x < 0 && dpadHeldOld_.x >= 0; }
  bool GetDPADRightButton() override { return dpadHeld_.x > 0 && dpadHeldOld_.x <= 0; }
  bool GetDPADUpButton() override { return dpadHeld_.y > 0 && dpadHeldOld_.y <= 0; }
  bool GetDPADDownButton() override { return dpadHeld_.y < 0 && dpadHeldOld_.y >= 0; }
  Vec2 GetDPADVector() override { return Vec2(dpadHeld_); }

 private:
  static constexpr float kHalfWay = 0.5f;

  Vec2 analogLeftStick_;
  Vec2 analogRightStick_;
  // `UpdateInput` derives `dpadHeld_` from this before overwriting it, hence the frame's delay.
  Vec2 dpad_;
  /// -1, 0 or 1 on each axis, one frame behind `dpad_`.
  Vec2i dpadHeld_;
  Vec2i dpadHeldOld_;
  bool bButton_ = false;
  bool optionsButton_ = false;
  bool aButtonOld_ = false;
};

}  // namespace grubbin
