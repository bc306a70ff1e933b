#pragma once

namespace grubbin {

/// The numbers are stored in the settings record.
enum class InputType { Touch, TouchJoystick, Pad, KeyboardMouse };

}  // namespace grubbin
