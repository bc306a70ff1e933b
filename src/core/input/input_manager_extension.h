/*
 * Defines the questions that the game can put to a control type, each with a neutral answer, so
 * that a back-end overrides only what its device offers. `UpdateInput` is where a back-end gathers
 * its state, and `ResetInputData` is where it drops what should no longer be seen. The class is
 * not abstract, because InputManager also uses it as it is.
 */
#pragma once

#include "engine/base/math.h"

namespace grubbin {

/// One way of controlling the game. By itself it answers as if nothing were touched.
class InputManagerExtension {
 public:
  // InputManager destroys its back-ends through pointers to this base.
  virtual ~InputManagerExtension() = default;

  virtual void ResetInputData() {}
  virtual void UpdateInput() {}

  virtual bool GetClickDown() { return false; }
  virtual bool GetClickUp() { return false; }
  virtual bool GetClick() { return false; }
  virtual Vec2 GetClickPosition() { return {}; }
  // One and not zero, so that a device that counts no taps reports plain single clicks.
  virtual int GetClicksCount() { return 1; }

  virtual Vec2 GetAnalogLeftStick([[maybe_unused]] bool withThreshold) { return {}; }
  virtual Vec2 GetAnalogRightStick() { return {}; }
  virtual Vec2 GetDPADVector() { return {}; }
  virtual bool GetAButton() { return false; }
  virtual bool GetBButton() { return false; }
  virtual bool GetXButton() { return false; }
  virtual bool GetYButton() { return false; }
  virtual bool GetLTButton() { return false; }
  virtual bool GetRTButton() { return false; }
  virtual bool GetLBButton() { return false; }
  virtual bool GetRBButton() { return false; }
  virtual bool GetSelectButton() { return false; }
  virtual bool GetOptionsButton() { return false; }
  virtual bool GetLeftAnalogButton() { return false; }
  virtual bool GetRightAnalogButton() { return false; }
  virtual bool GetDPADLeftButton() { return false; }
  virtual bool GetDPADRightButton() { return false; }
  virtual bool GetDPADUpButton() { return false; }
  virtual bool GetDPADDownButton() { return false; }

  virtual Vec2 GetOnScreenTouchJoystickDirection() { return {}; }
  virtual bool IsTouchJoystickActive() { return false; }
  virtual Vec2 GetTouchJoystickStartPosition() { return {}; }
};

}  // namespace grubbin
