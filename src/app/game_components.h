#pragma once

#include "engine/scene/component_type.h"

namespace grubbin {

/// Every class of the game that content files may name.
ComponentRegistry GameComponents();

}  // namespace grubbin
