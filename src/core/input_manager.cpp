/*
 * Owns one back-end for each control type and sends polls and questions to the one that
 * `inputType` selects. After a reset, polling pauses until no finger or mouse button is down, so
 * that the rest of a used click is not taken for a new one.
 */
#include "core/input_manager.h"

#include "core/global_settings.h"
#include "core/input/input_manager_pad.h"
#include "core/input/input_manager_touch.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/host/launch.h"
#include "engine/input/input.h"

namespace grubbin {

// The order must match the numbers of InputType, which `Current` uses as the index: Touch is 0,
// Pad is 2, and KeyboardMouse, 3, gets the neutral base.
InputManager::InputManager() {
  touchExtension_.push_back(std::make_unique<InputManagerTouch>(InputType::Touch));
  touchExtension_.push_back(std::make_unique<InputManagerTouch>(InputType::TouchJoystick));
  touchExtension_.push_back(std::make_unique<InputManagerPad>());
  touchExtension_.push_back(std::make_unique<InputManagerExtension>());
}

std::vector<InputType> InputManager::GetInputTypes() {
  if (Launch::Current().pad) return {InputType::Pad};
  return {InputType::TouchJoystick, InputType::Touch};
}

bool InputManager::DoInputTypeExist(InputType type) { return Contains(GetInputTypes(), type); }

bool InputManager::DoInputTypeExist(std::string_view name) {
  // Ignores case, and knows only the types on offer: with a pad launch, "touch" gives false.
  return std::ranges::any_of(GetInputTypes(),
                             [name](InputType type) { return ToLower(EnumName(type)) == ToLower(name); });
}

bool InputManager::IsPad() {
  const Ref<InputManager> input = DoesInstanceExist();
  // Without a manager the stored setting decides.
  return (input ? input->inputType : GlobalSettings::ControlsType()) == InputType::Pad;
}

void InputManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  // Starts the wait as well, so a finger still down from the previous scene does not click in this
  // one.
  ResetInputData();
  inputType = GlobalSettings::ControlsType();
}

void InputManager::Update() {
  // Until then the back-end keeps its emptied state; the frame that finds everything lifted polls
  // at once.
  if (waitForResetInput_ && (!Input::Touches().empty() || Input::MouseHeld())) return;
  waitForResetInput_ = false;
  Current().UpdateInput();
}

void InputManager::ResetInputData() {
  waitForResetInput_ = true;
  Current().ResetInputData();
}

bool InputManager::CheckShortcutButtonFromString(std::string_view buttonName) {
  using Extension = InputManagerExtension;
  // Pointers to virtual methods, so the call reaches the present back-end's override. Names are
  // compared with their case.
  static constexpr std::pair<std::string_view, bool (Extension::*)()> kShortcuts[] = {
      {"A", &Extension::GetAButton},
      {"B", &Extension::GetBButton},
      {"X", &Extension::GetXButton},
      {"Y", &Extension::GetYButton},
      {"LT", &Extension::GetLTButton},
      {"RB", &Extension::GetRBButton},
      {"L3", &Extension::GetLeftAnalogButton},
      {"R3", &Extension::GetRightAnalogButton},
      {"DPADLeft", &Extension::GetDPADLeftButton},
      {"DPADRight", &Extension::GetDPADRightButton},
      {"DPADUp", &Extension::GetDPADUpButton},
      {"DPADDown", &Extension::GetDPADDownButton},
      {"Options", &Extension::GetOptionsButton},
      {"Select", &Extension::GetSelectButton},
  };
  for (const auto& [name, query] : kShortcuts) {
    if (name == buttonName) return (Current().*query)();
  }
  return false;
}

}  // namespace grubbin
