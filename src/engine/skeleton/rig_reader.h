#pragma once

#include <string_view>

#include "engine/skeleton/rig.h"

namespace grubbin {

class Data;

/// Builds a rig from its file, the files that it uses and the drawing of the same name. Each fault is reported with
/// file and line, and costs only the bone or animation that it stands in.
Rig ReadRig(std::string_view name, const Data& file);

}  // namespace grubbin
