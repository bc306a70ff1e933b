#include "front_end/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterFrontEndComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
