/*
 * Adds the chamber object classes to the registry that GameComponents passes in. All the work lies
 * in the template arguments, so a new class needs its header included above and its name in one of
 * the lists below. The split into several calls only groups related classes.
 */
#include "chamber_objects/components.h"

#include "chamber_objects/drop_items_settings.h"
#include "chamber_objects/hazards/thorns.h"
#include "chamber_objects/hazards/tile_object_butttrap.h"
#include "chamber_objects/hazards/water.h"
#include "chamber_objects/item_kinds.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/props/item_trees.h"
#include "chamber_objects/props/rewards.h"
#include "chamber_objects/props/simple_props.h"
#include "chamber_objects/props/statues.h"
#include "chamber_objects/props/tile_object_pedestal.h"
#include "chamber_objects/props/tile_object_torch_switch.h"
#include "chamber_objects/recipes_manager.h"
#include "chamber_objects/tile_object_bell.h"
#include "chamber_objects/tile_object_boss_ear_bullet.h"
#include "chamber_objects/tile_object_broken_bridge.h"
#include "chamber_objects/tile_object_container.h"
#include "chamber_objects/tile_object_effort_blocker.h"
#include "chamber_objects/tile_object_enemy_egg.h"
#include "chamber_objects/tile_object_floor_button.h"
#include "chamber_objects/tile_object_floor_poopstatue.h"
#include "chamber_objects/tile_object_helper.h"
#include "chamber_objects/tile_object_plate.h"
#include "chamber_objects/tile_object_poison_cloud.h"
#include "chamber_objects/tile_object_statue_hobnail_butt_plate.h"
#include "chamber_objects/tile_object_trap_spikes.h"
#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterChamberObjectComponents(ComponentRegistry& registry) {
  registry.Add<Item, Item_Regular, Item_Mushroom, Item_Symphony, Item_Heart, Item_RegularTutorial, Item_CoinGem,
               Item_Bag>();
  // DropItemsSettings and RecipesManager are looked up elsewhere through Instance(): the first by
  // its own ArcSequence for the shape of a drop, the second when a game starts past the tutorial
  // and needs the first recipe.
  registry.Add<ItemsDropper, DropItemsSettings, Recipe, RecipesManager>();
  // DoorSwitch, the base that floor buttons and bells share, is not listed, because its pure
  // virtual methods mean that no object of it can be made. TileObject_FloorPoopstatue is the door
  // that such a switch opens.
  registry.Add<TileObject_FloorButton, TileObject_Bell, TileObject_FloorPoopstatue, TileObject_EffortBlocker,
               TileObject_TorchSwitch, TileObject_BrokenBridge>();
  // CloudLife has no place here: it is a plain class and not a component, and belongs to whatever
  // owns the cloud.
  registry.Add<TileObject_PoisonCloud, TileObject_TrapSpikes, TileObject_Butttrap, TileObject_EnemyEgg,
               TileObject_BossEarBullet, TileObject_Thorns, TileObject_ThornsFirepoop, TileObject_Water,
               TileObject_SocksBasket>();
  registry.Add<TileObject_Container, TileObject_ItemTree, TileObject_MushroomTree, TileObject_Pedestal,
               TileObject_AdvertisChest, TileObject_AdventureObserver>();
  registry.Add<TileObject_StatueElfassBroken, TileObject_StatueHobnailButtPlate, TileObject_StatueQueen>();
  // TileObject_Enviroment is listed for its own sake, although it is also a base class, as of
  // DoorSwitch.
  registry.Add<TileObject_Enviroment, TileObject_EnviromentTutorial, TileObject_Plate, TileObject_Bonfire,
               TileObject_Helper, TileObject_ArtificialBlocker>();
}

}  // namespace grubbin
