#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/input_manager.h"

namespace grubbin {

/// With pad input, the picture of the button to press goes in front of the text.
inline std::string WithPadHint(std::string_view buttonSprite, std::string text) {
  if (!InputManager::IsPad()) return text;
  return fmt::format("<size=160%><sprite name=\"{}\"><size=100%> {}", buttonSprite, text);
}

}  // namespace grubbin
