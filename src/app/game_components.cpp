/*
 * Gathers the classes that content files may name: one local registry goes through the register
 * function of each area of the game and is returned by value. main puts the result into the
 * engine's settings before it builds the engine.
 */
#include "app/game_components.h"

#include "chamber_objects/components.h"
#include "core/components.h"
#include "economy/components.h"
#include "enemies/components.h"
#include "front_end/components.h"
#include "hero/components.h"
#include "interface/components.h"
#include "saves/components.h"
#include "story/components.h"
#include "world/components.h"

namespace grubbin {

ComponentRegistry GameComponents() {
  ComponentRegistry registry;
  RegisterCoreComponents(registry);
  RegisterWorldComponents(registry);
  RegisterHeroComponents(registry);
  RegisterInterfaceComponents(registry);
  RegisterEnemyComponents(registry);
  RegisterChamberObjectComponents(registry);
  RegisterSaveComponents(registry);
  RegisterStoryComponents(registry);
  RegisterEconomyComponents(registry);
  RegisterFrontEndComponents(registry);
  return registry;
}

}  // namespace grubbin
