/*
 * Starts a Playtest in each chamber that GameChamberIds lists and holds the built World against
 * its authored data, then checks the element templates by themselves under a plain TestEngine. The
 * chamber test hands the World, its ChamberLow and its exits to the Expect helpers, which report
 * through SCOPED_TRACE so that a failure names its chamber or link. Chambers next door are not
 * built: an exit's partner is looked for in the stored data that Chamber::Load returns. World is
 * reached through statics, so the helpers that ask it for tiles work only while a Playtest is
 * alive.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/game_components.h"
#include "core/texts_from_csv.h"
#include "enemies/enemy.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "hero/poop.h"
#include "interface/world_map_markers.h"
#include "support/game/campaign.h"
#include "support/game/playtest.h"
#include "world/backgrounds.h"
#include "world/chamber.h"
#include "world/layers.h"
#include "world/tile_object_boss_buttcrawler_egg.h"
#include "world/tile_object_collider.h"
#include "world/tile_object_exit_gate_with_keys.h"
#include "world/tile_object_interface.h"
#include "world/world.h"

namespace grubbin {
namespace {

Ref<TileObject> TemplateOf(const StoredKeys& object) {
  return Resources::Load<TileObject>("Elements/" + object.Get("elementId"));
}

// Reads the links from stored tiles, so that a neighbour can be checked while another chamber is
// the current World. An object's own "linkId" wins over its template's, and both are lowered: a
// stored "Gate" gives "gate", and an exit that stores none gives its template's link.
std::set<std::string> LinksOf(const Chamber& chamber) {
  std::set<std::string> links;
  for (const TileLow& tile : chamber.GetMyChamberLow().tilesLowList) {
    for (const StoredKeys& object : tile.tileObjects) {
      if (const auto exit = TemplateOf(object).As<TileObject_StartExit>()) {
        links.insert(ToLower(object.ReadOr("linkId", exit->linkId)));
      }
    }
  }
  return links;
}

void ExpectSoundSettings(const ChamberLow& chamber) {
  EXPECT_THAT(chamber.chamberId, testing::MatchesRegex("[a-z0-9_]+"));
  // The pattern above has to match the whole id but lets underscores through, so this suffix needs
  // a check of its own.
  EXPECT_FALSE(chamber.chamberId.ends_with("_old"));
  EXPECT_FALSE(chamber.backgroundLowList.empty());
  // Equality binds both ways: the flag without the prefix fails just as the prefix without the
  // flag does.
  EXPECT_EQ(chamber.cutsceneWithHiddenPoops, chamber.chamberId.starts_with("cutscene_"));
  EXPECT_TRUE(chamber.battleMusic.empty() || !chamber.explorationMusic.empty()) << "no music to return to";
  // Track names are plain strings in the data, so each one is looked up as a node of the music
  // template.
  for (const auto* tracks : {&chamber.explorationMusic, &chamber.battleMusic}) {
    for (const std::string& track : *tracks) EXPECT_TRUE(Resources::LoadTemplate("Core/Music")->Find(track)) << track;
  }
}

/// A key that the object does not store is a misspelt one.
void ExpectKnownKeys(const StoredKeys& authored, Ref<Tile> tile) {
  const Ref<TileObject> object = tile->GetTileObjectWith(authored.Get("elementId"));
  // With no such object on the built tile there is nothing to compare with, and its keys go
  // unchecked.
  if (!object) return;
  const StoredKeys stored = object->GetSerializedDictionary(tile);
  for (const auto& [key, value] : authored) {
    // Keys that begin with "offset" pass even when the object does not give them back.
    EXPECT_TRUE(stored.Contains(key) || key.starts_with("offset")) << object->elementId << " has no key " << key;
  }
  if (object->artificialBlockers || object->GetHelperWith("ExitPosition")) {
    EXPECT_EQ(object->onStartOffset, Vec3(0)) << object->elementId;
  }
}

// Checks both ends of a passage: the tile where the hero acts here, and a matching link in the
// chamber beyond. An exit that names no next chamber has only its near end checked.
void ExpectUsableExit(const TileObject_StartExit& exit) {
  SCOPED_TRACE(exit.GetLinkId());
  const Ref<Tile> arrival = World::GetTileAtPosition(exit.GetActionPosition());
  EXPECT_TRUE(arrival && !arrival->IsBlocker());
  if (exit.nextChamberName.empty()) return;

  const Ref<Tile> inside = World::GetTileAtPosition(exit.GetExitPosition());
  // A barrier tile is accepted here if some object stands on it; a bare one is not.
  EXPECT_TRUE(inside && (!inside->IsBarrier() || !inside->tileObjects.empty()));
  const auto next = Chamber::Load(exit.nextChamberName);
  // The chamber is dereferenced below, so a failed load has to end the check. ASSERT returns from
  // this helper alone, and the caller goes on to the next exit.
  ASSERT_TRUE(next) << exit.nextChamberName;
  // LinksOf yields lower case, so this also demands that GetLinkId does.
  EXPECT_THAT(LinksOf(*next), testing::Contains(exit.GetLinkId()));
}

// Most of these rules are implications written as "not A, or B": a chamber outside the case passes
// at once.
void ExpectNamedPlaces(const World& world) {
  const std::string& id = world.myChamberLow->chamberId;
  EXPECT_TRUE(world.GetExitWith(kStartLink));
  EXPECT_FALSE(world.GetExitWith(kSaveLink));
  EXPECT_TRUE(world.myChamberLow->cutsceneWithHiddenPoops || world.GetWorldHelper("QuestsAllRest"));
  EXPECT_TRUE(id != kTutorialChamberId || (world.GetExitWith(kRestartLink) && world.GetWorldHelper("restart")));
  // A marker on the world map carries the id of its chamber as its node name, which ties the map
  // to the chambers.
  for (const Ref<TownfartMarkerCondition>& point :
       Resources::LoadTemplate("Interface/Interface")->GetComponentsInChildren<TownfartMarkerCondition>()) {
    EXPECT_TRUE(point->Name() != id || world.GetStartingObjectWith(kTownfartLink)) << "it is on the world map";
  }
  if (world.GetTileObjectWith<TileObject_ExitGateWithKeys>()) {
    EXPECT_TRUE(world.GetWorldHelper("BossAppear") && world.GetExitWith("gate") &&
                world.GetTileObjectWith<TileObject_BossButtcrawlerEgg>());
  }
}

TEST(WorldContent, EveryChamberBuildsAndIsJoinedUp) {
  for (const std::string& id : GameChamberIds()) {
    SCOPED_TRACE(id);
    // Lives for one round of the loop, so each chamber starts from a fresh game. The reference to
    // World below must not outlast it.
    Playtest game({.chamber = id});
    const World& world = *World::Instance();
    ExpectSoundSettings(*world.myChamberLow);
    ExpectNamedPlaces(world);
    for (const Ref<TileObject_StartExit>& exit : world.startexitsOnTheMap) ExpectUsableExit(*exit);
    for (const TileLow& tile : world.myChamberLow->tilesLowList) {
      // Takes the larger of the two distances from the grid's offset, so the limit is a square:
      // 119 tiles away on either axis passes, 120 does not.
      EXPECT_LT(std::max(std::abs(tile.gX - Chamber::kGridOffset), std::abs(tile.gY - Chamber::kGridOffset)), 120)
          << "it leaves no room for the barrier ring";
      for (const StoredKeys& object : tile.tileObjects) {
        ExpectKnownKeys(object, World::GetTileAtTiledPosition(tile.gX, tile.gY));
      }
    }
  }
}

void ExpectRightLayers(const TileObject& object) {
  const Ref<Node> body = object.GetNode().Find("Collider");
  // An object without a "Collider" node counts as layer 0, which is allowed by itself but fails
  // below if the object is blocking or flying.
  const int layer = body ? body->Layer() : 0;
  const bool poop = dynamic_cast<const Poop*>(&object);
  EXPECT_THAT(layer, testing::AnyOf(0, kBlockerLayer, kWalkingEnemyLayer, kPoopLayer, kUnhinderedLayer));
  // Works in both directions: a poop has to be on this layer, and nothing else may be.
  EXPECT_EQ(layer == kPoopLayer, poop);
  EXPECT_TRUE(!object.isBlocking || layer == kBlockerLayer);
  EXPECT_TRUE(!object.isFlying || layer == kUnhinderedLayer);
  if (const Ref<Node> touchArea = object.GetNode().Find("ColliderClick")) EXPECT_EQ(touchArea->Layer(), 0);

  const Ref<CircleCollider> circle = object.GetNode().Find<CircleCollider>("Collider");
  // The limit is strict and differs by kind: a poop's radius stays under a quarter of a tile, a
  // walking enemy's under half. Other shapes and layers are not measured.
  if (circle && (poop || layer == kWalkingEnemyLayer)) EXPECT_LT(circle->Radius(), World::tileSize / (poop ? 4 : 2));
}

TEST(WorldContent, EveryTileObjectKeepsToTheRules) {
  // Templates need no chamber, only an engine that knows the game's components.
  const TestEngine engine({}, GameComponents());
  for (const Ref<TileObject>& object : Resources::LoadAll<TileObject>("Elements")) {
    SCOPED_TRACE(object->elementId);
    EXPECT_THAT(object->elementId, testing::MatchesRegex("[A-Za-z0-9_/]+"));
    ExpectRightLayers(*object);

    const bool blocker = object->elementId == "Others/ArtificialBlocker";
    // These are kept out of a saved chamber; the message tells what a save would do otherwise.
    if (blocker || object.As<Poop>() || object->elementId == "Enemies/BossButtcrawler") {
      EXPECT_TRUE(object->ignoreDuringChamberSaving) << "saves would multiply it";
    }
    if (blocker || object->artificialBlockers || object.As<TileObject_StartExit>()) {
      EXPECT_FALSE(object->GetNode().Find<TileObjectCollider>("Collider")) << "its blocking could not be switched";
    }
    // Only an exit that can be clicked needs the two markers; one without "ColliderClick" is let
    // off.
    if (object.As<TileObject_StartExit>() && object->GetNode().Find("ColliderClick")) {
      const Ref<Node> helpers = object->GetNode().Find("Helpers");
      for (const char* marker : {"ExitPosition", "FadeOutPosition"}) {
        EXPECT_TRUE(helpers && helpers->Find(marker)) << "a way out needs its marker " << marker;
      }
    }
  }
}

TEST(WorldContent, TheObjectInterfaceHasASlotForEveryEffect) {
  const TestEngine engine({}, GameComponents());
  // At least one icon slot for each modificator file; spare slots do no harm.
  EXPECT_GE(Resources::Load<TileObjectInterface>("World/ObjectInterface")->allModificatorIcons.size(),
            Resources::List("Modificators", ".yaml").size());
}

}  // namespace
}  // namespace grubbin
