#include "hero/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterHeroComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
