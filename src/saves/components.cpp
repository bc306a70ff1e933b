#include "saves/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterSaveComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
