/*
 * Adds the saved-game manager, its settings and the internet manager to the registry in one call.
 */
#include "saves/components.h"

#include "engine/scene/component_type.h"
#include "saves/internet_manager.h"
#include "saves/save_slots_manager.h"
#include "saves/save_slots_settings.h"

namespace grubbin {

void RegisterSaveComponents(ComponentRegistry& registry) {
  registry.Add<SaveSlotsManager, SaveSlotsSettings, InternetManager>();
}

}  // namespace grubbin
