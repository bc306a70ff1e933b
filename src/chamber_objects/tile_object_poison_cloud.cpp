/*
 * Makes poison clouds and runs each one from its first sprite to its removal. CreateCloudAt starts
 * a sequence on the maker, which either prolongs a cloud already on the tile or creates one and
 * lets it act at once on what lies there. From then on OnUpdate drives the cloud: CloudLife holds
 * its age and looks, and PoisonLogic hands out the poison.
 */
#include "chamber_objects/tile_object_poison_cloud.h"

#include "chamber_objects/helpers.h"
#include "chamber_objects/tile_object_container.h"
#include "enemies/enemy.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kCloudId = "Enviro_Ground/PoisonCloud";
constexpr std::string_view kPoison = "PoisonedHurts";
constexpr int kFramesBetweenPoisonings = 3;
constexpr float kInfectionShakeAngle = 4;
constexpr float kNewTrapSquash = 1.33f;

Sequence TurnIntoTrap(Ref<TileObject> infected, float infectionTime) {
  Tremble(*infected, infectionTime, kInfectionShakeAngle);
  co_await Seconds(infectionTime);
  const Ref<TileObject> trap = World::Instance()->CreateTileObjectIngame(infected->GetPosition(), "Enemies/Butttrap");
  // Comes after the trap is created, which takes its place from this object.
  infected->DestroyTileObjectFromWorld();
  trap->StartSquashing(kNewTrapSquash);
}

Sequence CreateCloudSequence(Vec2i cell, Ref<TileObject> maker, float delay) {
  if (delay > 0) co_await Seconds(delay);
  const Ref<Tile> tile = World::GetTileAtTiledPosition(cell);
  // A cell without a tile gets no cloud.
  if (!tile) co_return;
  if (const auto present = tile->GetTileObjectWith(kCloudId).As<TileObject_PoisonCloud>(); present && present->inUse) {
    // Returning here means that objects on the tile are not infected or hit a second time by a
    // prolonged cloud.
    present->ResetTimer();
    co_return;
  }

  const auto cloud = World::Instance()->CreateTileObjectIngame(cell.x, cell.y, kCloudId).As<TileObject_PoisonCloud>();
  cloud->ResetParameters(maker);
  // Works on a copy, because a hit may change the tile's own list. For the same reason each object
  // is checked for use and death when its turn comes.
  for (const Ref<TileObject>& object : Snapshot(tile->tileObjects)) {
    if (!object->inUse || object->dead) continue;
    if (object->canBeInfectedByPoisonCloud && object->createButttrapOnInfectedTileObject) {
      object->Start(TurnIntoTrap(object, cloud->life.showTime));
    }
    // The hit takes 0 points; it is meant for containers that release an enemy when first hit.
    if (object->myContainer && object->myContainer->enemySpawnOnFirstHit) object->Hurt(0, maker);
  }
}

}  // namespace

void TileObject_PoisonCloud::CreateCloudAt(int x, int y, Ref<TileObject> parentTileObject, float delay) {
  parentTileObject->Start(CreateCloudSequence({x, y}, parentTileObject, delay));
}

void TileObject_PoisonCloud::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  life.Describe(fields);
  fields("radius", radius);
}

void TileObject_PoisonCloud::OnLoaded(std::string_view contentPath) {
  TileObject_Enviroment::OnLoaded(contentPath);
  life.Validate();
}

// Uses this hook so that the base setup still runs. The rotation it applies is soon replaced, as
// OnUpdate sets the angle from the cloud's life.
void TileObject_PoisonCloud::OnEnviromentAwake() {
  onGenerated.Add(this, &TileObject_PoisonCloud::OnGenerateCloud);
  onUpdateGeneric.Add(this, &TileObject_PoisonCloud::OnUpdate);
}

void TileObject_PoisonCloud::OnGenerateCloud() {
  GetSpriteRenderer()->sprite = life.Begin();
  GetSpriteRenderer()->color = life.Tint();
}

// The life is advanced first so that colour, scale and angle all show the same moment. Removal
// comes last, after the final use of the object.
void TileObject_PoisonCloud::OnUpdate() {
  if (life.Step()) PoisonLogic();
  GetSpriteRenderer()->color = life.Tint();
  SetScale(life.Scale());
  SetRotation(life.Angle());
  if (life.HasEnded()) DestroyTileObjectFromWorld();
}

bool TileObject_PoisonCloud::CanBePoisoned(Ref<TileObject> tileObject) const {
  return tileObject != myParentTileObject_ && tileObject->canBeInfectedByPoisonCloud;
}

void TileObject_PoisonCloud::PoisonLogic() {
  // Counts only the updates in which Step returned true, and poisons on the 3rd, 6th, 9th and so
  // on.
  if (++framesCounter_ % kFramesBetweenPoisonings != 0) return;
  const auto poison = [this](Ref<TileObject> victim) {
    if (CanBePoisoned(victim)) victim->tileObjectModificators->AddModificatorWith(kPoison);
  };
  const auto found = Globals::IsStandAround(this, GetPosition(), radius, kAllCreatures);
  // The hero does not go through CanBePoisoned; being alive is enough.
  if (found.player && !found.player->playerDead) found.player->tileObjectModificators->AddModificatorWith(kPoison);
  std::ranges::for_each(found.poops, poison);
  std::ranges::for_each(found.enemies, poison);
}

}  // namespace grubbin
