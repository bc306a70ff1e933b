#include "chamber_objects/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterChamberObjectComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
