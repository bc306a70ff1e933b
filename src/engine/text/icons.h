#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace grubbin {

/// The picture for <sprite name="x">, case-blind: Art/icons/x.svg, a group with the id x in a file there, or what a
/// YAML file there gives for x. "x_black", the variant for light backgrounds, falls back to x. None when there is none.
Sprite FindIcon(std::string_view name);

}  // namespace grubbin
