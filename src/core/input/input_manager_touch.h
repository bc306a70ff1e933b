#pragma once

#include <optional>
#include <vector>

#include "core/input/input_manager_extension.h"
#include "core/input_type.h"

namespace grubbin {

struct Touch;

/// Fingers, or the mouse as one finger. With the on-screen joystick, the first finger that lands away from the buttons
/// steers instead of touching, and taps the place where it landed when it lifts.
class InputManagerTouch final : public InputManagerExtension {
 public:
  explicit InputManagerTouch(InputType type) : hasJoystick_(type == InputType::TouchJoystick) {}

  void ResetInputData() override;
  void UpdateInput() override;

  bool GetClickDown() override { return touchPositionOld_.size() < touchPosition_.size(); }
  bool GetClickUp() override { return touchPosition_.size() < touchPositionOld_.size(); }
  bool GetClick() override { return !touchPosition_.empty(); }
  Vec2 GetClickPosition() override;
  int GetClicksCount() override { return tapCounter_; }

  Vec2 GetAnalogLeftStick(bool withThreshold) override;
  Vec2 GetOnScreenTouchJoystickDirection() override;
  bool IsTouchJoystickActive() override { return touchJoystickId_ != kNoFinger; }
  Vec2 GetTouchJoystickStartPosition() override { return joystickTouchPositionStart_; }

  bool IsJoystickActive() { return IsTouchJoystickActive(); }
  Vec2 GetJoystickStartPosition() { return GetTouchJoystickStartPosition(); }
  Vec2 GetJoystickPosition() const { return joystickTouchPosition_.value_or(Vec2()); }
  int GetJoystickTouchesCount() const { return joystickTouchPosition_ ? 1 : 0; }
  int GetTapCounter() const { return tapCounter_; }

 private:
  static constexpr int kNoFinger = -1;

  void HandleTouch(const Touch& touch);
  bool TakesJoystick(const Touch& touch, Vec2 worldPosition);
  void TapWhenJoystickIsReleased();

  bool hasJoystick_;
  std::vector<Vec2> touchPosition_;
  std::vector<Vec2> touchPositionOld_;
  int tapCounter_ = 0;
  int touchJoystickId_ = kNoFinger;
  // In screen pixels, so that the joystick stays under the finger while the camera moves.
  Vec2 joystickTouchPositionStart_;
  std::optional<Vec2> joystickTouchPosition_;
};

}  // namespace grubbin
