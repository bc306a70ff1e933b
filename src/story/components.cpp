#include "story/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterStoryComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
