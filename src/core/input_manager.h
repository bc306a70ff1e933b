#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/input/input_manager_extension.h"
#include "core/input_type.h"
#include "core/singleton_behaviour.h"

namespace grubbin {

/// The one place where the game asks about input. It polls the back-end of the present control type before any other
/// component steps, and passes every question on to it. Each scene brings its own.
class InputManager : public SingletonBehaviour<InputManager> {
 public:
  using InputType = grubbin::InputType;
  static constexpr int kStepPriority = -1;

  InputManager();

  /// The control types that the player may choose from.
  static std::vector<InputType> GetInputTypes();
  static bool DoInputTypeExist(InputType type);
  static bool DoInputTypeExist(std::string_view name);
  /// Whether the pad is the present control type. Also answers while there is no manager.
  static bool IsPad();

  void OnCreated() override;
  void Update() override;

  /// For whoever has used a click up: nobody else sees it, and polling rests until every finger is lifted.
  void ResetInputData();

  bool GetClickDown() { return Current().GetClickDown(); }
  bool GetClickUp() { return Current().GetClickUp(); }
  bool GetClick() { return Current().GetClick(); }
  /// In the world units of the interface camera, and only while `GetClick` is true.
  Vec2 GetClickPosition() { return Current().GetClickPosition(); }
  int GetClicksCount() { return Current().GetClicksCount(); }

  Vec2 GetAnalogLeftStick(bool withThreshold) { return Current().GetAnalogLeftStick(withThreshold); }
  Vec2 GetAnalogRightStick() { return Current().GetAnalogRightStick(); }
  Vec2 GetDPADVector() { return Current().GetDPADVector(); }
  bool GetAButton() { return Current().GetAButton(); }
  bool GetBButton() { return Current().GetBButton(); }
  bool GetXButton() { return Current().GetXButton(); }
  bool GetYButton() { return Current().GetYButton(); }
  bool GetLTButton() { return Current().GetLTButton(); }
  bool GetRTButton() { return Current().GetRTButton(); }
  bool GetLBButton() { return Current().GetLBButton(); }
  bool GetRBButton() { return Current().GetRBButton(); }
  bool GetSelectButton() { return Current().GetSelectButton(); }
  bool GetOptionsButton() { return Current().GetOptionsButton(); }
  bool GetLeftAnalogButton() { return Current().GetLeftAnalogButton(); }
  bool GetRightAnalogButton() { return Current().GetRightAnalogButton(); }
  bool GetDPADLeftButton() { return Current().GetDPADLeftButton(); }
  bool GetDPADRightButton() { return Current().GetDPADRightButton(); }
  bool GetDPADUpButton() { return Current().GetDPADUpButton(); }
  bool GetDPADDownButton() { return Current().GetDPADDownButton(); }
  /// The pad button that a template names as a shortcut, such as "A" or "DPADLeft"; false for any other name.
  bool CheckShortcutButtonFromString(std::string_view buttonName);

  Vec2 GetOnScreenTouchJoystickDirection() { return Current().GetOnScreenTouchJoystickDirection(); }
  bool IsTouchJoystickActive() { return Current().IsTouchJoystickActive(); }
  /// In screen pixels.
  Vec2 GetTouchJoystickStartPosition() { return Current().GetTouchJoystickStartPosition(); }

  InputType inputType = InputType::Touch;

 private:
  InputManagerExtension& Current() { return *touchExtension_.at(static_cast<std::size_t>(inputType)); }

  std::vector<std::unique_ptr<InputManagerExtension>> touchExtension_;
  bool waitForResetInput_ = false;
};

}  // namespace grubbin
