/*
 * Checks the templates of items and other tile objects, and their placements in chambers, against
 * what the code expects of them. Two tests load templates and inspect their fields, colliders and
 * child nodes. The other two go through the chambers, where a key on a placement overrides the
 * template's value, so the same template can be right in one place and wrong in another. The
 * fixture supplies a fresh engine with the game's components and the texts that the name and
 * conversation checks look up.
 */
#include <gmock/gmock.h>

#include "app/game_components.h"
#include "chamber_objects/door_switch.h"
#include "chamber_objects/hazards/thorns.h"
#include "chamber_objects/hazards/tile_object_butttrap.h"
#include "chamber_objects/hazards/water.h"
#include "chamber_objects/item_kinds.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/props/rewards.h"
#include "chamber_objects/props/tile_object_pedestal.h"
#include "chamber_objects/props/tile_object_torch_switch.h"
#include "chamber_objects/tile_object_broken_bridge.h"
#include "chamber_objects/tile_object_container.h"
#include "chamber_objects/tile_object_effort_blocker.h"
#include "chamber_objects/tile_object_enemy_egg.h"
#include "chamber_objects/tile_object_floor_button.h"
#include "chamber_objects/tile_object_floor_poopstatue.h"
#include "chamber_objects/tile_object_plate.h"
#include "chamber_objects/tile_object_statue_hobnail_butt_plate.h"
#include "chamber_objects/tile_object_trap_spikes.h"
#include "core/globals.h"
#include "core/texts_from_csv.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/text/text.h"
#include "support/game/campaign.h"
#include "support/test_engine.h"
#include "world/chamber.h"
#include "world/layers.h"

namespace grubbin {
namespace {

// True if the object is of at least one of the kinds; the fold stops at the first cast that
// succeeds.
template <class... Kinds>
bool IsOneOf(Ref<TileObject> object) {
  return (object.As<Kinds>() || ...);
}

class ChamberObjectsContent : public testing::Test {
 protected:
  // The body of a constructor runs after the members are built, so the engine is already there
  // when the texts load, although it is declared further down.
  ChamberObjectsContent() { TextsFromCSV::LoadUnlessLoaded(); }

  TestEngine engine{{}, GameComponents()};
};

TEST_F(ChamberObjectsContent, EveryItemHasANameAndItsPictures) {
  // One label serves all items; each round replaces its text.
  const Ref<Text> label = Node::Create("label")->AddComponent<Text>();
  for (const Ref<Item>& item : Resources::LoadAll<Item>("Elements/Items")) {
    SCOPED_TRACE(item->elementId);
    EXPECT_TRUE(item->itemIcon && item->meshShadowSceneObject);
    // The text's key is in lower case: a name id "Carrot" is looked up as "item_carrot".
    EXPECT_TRUE(TextsFromCSV::HasText("item_" + ToLower(item->GetNameId())));
    // The id that an item goes by may differ from its element id, and it too must lead to an
    // item's template.
    EXPECT_TRUE(Resources::Load<Item>("Elements/" + item->GetItemId()));
    label->text = Globals::GetIngredientsIconsText({&item, 1}, {}, 100, true);
    EXPECT_THAT(label->MissingIcons(), testing::IsEmpty());
    EXPECT_FALSE((IsOneOf<Item_Bag, Item_Heart>(item)) && item->IsTileObjectSparking(false))
        << "it would sparkle for ever";
  }
}

TEST_F(ChamberObjectsContent, EveryKindHasThePartsThatItsCodeReliesOn) {
  for (const Ref<TileObject>& object : Resources::LoadAll<TileObject>("Elements")) {
    SCOPED_TRACE(object->elementId);
    const Node& node = object->GetNode();
    const Ref<Collider> body = node.Find<Collider>("Collider");
    // False both without a collider and with one on another layer. The checks below that demand a
    // blocker thus demand a collider as well.
    const bool blocksRays = body && body->GetNode().Layer() == kBlockerLayer;
    // Only a container that needs a key counts as locked; it then falls under the two rules at the
    // end of the loop.
    const bool locked = object.As<TileObject_Container>() && object.As<TileObject_Container>()->keyItem;
    const bool puffs =
        object.As<TileObject_Enviroment>() && object.As<TileObject_Enviroment>()->mountainFartParticleSpriteRenderer;

    EXPECT_FALSE(object->destroyTileObjectOnLeftOver && node.GetComponent<ItemsDropper>())
        << "its drop would be cut short";
    if (puffs || IsOneOf<Item, TileObject_Water, TileObject_Thorns, TileObject_TrapSpikes, TileObject_Butttrap,
                         TileObject_TorchSwitch, DoorSwitch>(object)) {
      EXPECT_TRUE(body) << "it would never count as on screen";
    }
    if (IsOneOf<TileObject_FloorPoopstatue, TileObject_BrokenBridge, TileObject_EffortBlocker>(object)) {
      EXPECT_TRUE(blocksRays);
    }
    // Items need a collider by the check above, but on another layer than the blockers'. An egg
    // may also have none.
    if (IsOneOf<Item, TileObject_EnemyEgg>(object)) EXPECT_FALSE(blocksRays) << "it would block its own sight";
    if (locked ||
        IsOneOf<TileObject_FloorButton, TileObject_TorchSwitch, TileObject_FloorPoopstatue, TileObject_EffortBlocker>(
            object)) {
      EXPECT_FALSE(object->canBeHurt);
    }
    if (locked ||
        IsOneOf<TileObject_Plate, TileObject_Pedestal, TileObject_StatueHobnailButtPlate, TileObject_AdvertisChest>(
            object)) {
      EXPECT_TRUE(node.Find("Helpers/ConversationPoint"));
    }
  }
}

TEST_F(ChamberObjectsContent, EveryBasketHasAWaterAndNoneFoulsASwamp) {
  for (const std::string& id : Chamber::AllIds()) {
    SCOPED_TRACE(id);
    std::vector<std::string> waterTags;
    std::vector<std::string> swampTags;
    for (const auto& [water, keys, cell] : Placed<TileObject_Water>(id)) {
      const bool swamp = keys.ReadOr("type", water->type) == TileObject_Water::Type::Swamp;
      (swamp ? swampTags : waterTags).push_back(keys.ReadOr("waterTag", water->waterTag));
    }
    // Swamps may not bear the well's tag in any chamber, with or without a basket there.
    EXPECT_FALSE(Contains(swampTags, TileObject_Water::kWellTag));
    for (const auto& [basket, keys, cell] : Placed<TileObject_SocksBasket>(id)) {
      const std::string tag = keys.ReadOr("myWaterTag", basket->myWaterTag);
      // The tag has to belong to a water and to no swamp. If a water and a swamp of the chamber
      // share a tag, a basket with that tag fails although it has its water.
      EXPECT_TRUE(!tag.empty() && Contains(waterTags, tag) && !Contains(swampTags, tag)) << tag;
    }
  }
}

TEST_F(ChamberObjectsContent, EverySignHasSomethingToSay) {
  for (const std::string& id : Chamber::AllIds()) {
    for (const auto& [plate, keys, cell] : Placed<TileObject_Plate>(id)) {
      const std::string conversation = keys.ReadOr("textKey", plate->textKey);
      // A sign that shows the world map needs no text. That flag is read from the template alone,
      // whereas the conversation may be set for each placement.
      EXPECT_TRUE(plate->showWorldMap || TextsFromCSV::HasText("c:" + conversation + ":t:1"))
          << id << ": " << conversation;
    }
  }
}

}  // namespace

}  // namespace grubbin
