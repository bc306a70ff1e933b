#include "engine/engine_components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
  // Drawing

  // Text and skeletons

  // Physics and sound

  // Services
}

}  // namespace grubbin
