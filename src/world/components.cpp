/*
 * Makes the world's component types known to a registry, grouped by what they belong to: the world
 * itself, tiles, backgrounds, scenery, tile objects and buildings. The types are passed as
 * template arguments, so a type must be declared by one of the headers above before it can be
 * listed. Base types stand beside those derived from them, as `Building` does beside
 * `Building_Altar`.
 */
#include "world/components.h"

#include "engine/scene/component_type.h"
#include "world/backgrounds.h"
#include "world/building_altar.h"
#include "world/building_fountain.h"
#include "world/scenery/ground_patch.h"
#include "world/scenery/surroundings.h"
#include "world/scenery/tile_joint.h"
#include "world/state_machine_tile_object.h"
#include "world/tile_mechanic.h"
#include "world/tile_object_animations.h"
#include "world/tile_object_boss_buttcrawler_egg.h"
#include "world/tile_object_button.h"
#include "world/tile_object_collider.h"
#include "world/tile_object_exit_gate_with_keys.h"
#include "world/tile_object_interface.h"
#include "world/tile_object_light.h"
#include "world/tile_object_modificators.h"
#include "world/tile_object_shadow.h"
#include "world/tiles_pathfinding.h"
#include "world/world.h"
#include "world/world_chambers.h"
#include "world/world_generator.h"

namespace grubbin {

void RegisterWorldComponents(ComponentRegistry& registry) {
  registry.Add<World, WorldGenerator, WorldChambers, TilesPathfinding>();
  registry.Add<Tile, TileMechanic, TileMechanic_Ground, TileMechanic_Barrier>();
  registry.Add<BackgroundsPool, BackgroundTile, BackgroundTileExtension, BackgroundTileExtension_Standard>();
  registry.Add<GroundPatch, TileJoint, Surroundings>();
  registry.Add<TileObject, StateMachineTileObject, StateMachineEngine, TileObjectAnimations, TileObjectButton,
               TileObjectCollider, TileObjectInterface, TileObjectEffortPoopIcon, TileObjectLight,
               TileObjectModificators, TileObjectShadow>();
  registry.Add<TileObject_StartExit, TileObject_ExitGateWithKeys, TileObject_BossButtcrawlerEgg>();
  // `Building_Library` and `Building_GrubbinHouseRuined` have no header of their own name above
  // and come in through another one, so an include that looks unneeded may still be required.
  registry.Add<Building, Building_Altar, Building_Fountain, Building_Library, Building_GrubbinHouseRuined>();
}

}  // namespace grubbin
