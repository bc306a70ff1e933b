#include "chamber_objects/tile_object_poison_cloud.h"

#include "chamber_objects/helpers.h"
#include "chamber_objects/tile_object_container.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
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
  infected->DestroyTileObjectFromWorld();
  trap->StartSquashing(kNewTrapSquash);
}

Sequence CreateCloudSequence(Vec2i cell, Ref<TileObject> maker, float delay) {
  if (delay > 0) co_await Seconds(delay);
  const Ref<Tile> tile = World::GetTileAtTiledPosition(cell);
  if (!tile) co_return;
  if (const auto present = tile->GetTileObjectWith(kCloudId).As<TileObject_PoisonCloud>(); present && present->inUse) {
    present->ResetTimer();
    co_return;
  }

  const auto cloud = World::Instance()->CreateTileObjectIngame(cell.x, cell.y, kCloudId).As<TileObject_PoisonCloud>();
  cloud->ResetParameters(maker);
  for (const Ref<TileObject>& object : Snapshot(tile->tileObjects)) {
    if (!object->inUse || object->dead) continue;
    if (object->canBeInfectedByPoisonCloud && object->createButttrapOnInfectedTileObject) {
      object->Start(TurnIntoTrap(object, cloud->showTime));
    }
    if (object->myContainer && object->myContainer->enemySpawnOnFirstHit) object->Hurt(0, maker);
  }
}

}  // namespace

void TileObject_PoisonCloud::CreateCloudAt(int x, int y, Ref<TileObject> parentTileObject, float delay) {
  parentTileObject->Start(CreateCloudSequence({x, y}, parentTileObject, delay));
}

void TileObject_PoisonCloud::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("spritesList", spritesList);
  fields("appearTime", appearTime);
  fields("showTime", showTime);
  fields("disappearTime", disappearTime);
  fields("minAlpha", minAlpha);
  fields("maxAlpha", maxAlpha);
  fields("minScale", minScale);
  fields("maxScale", maxScale);
  fields("disappearScale", disappearScale);
  fields("idleSpeedAnimation", idleSpeedAnimation);
  fields("idleAnmplitudeAnimation", idleAnmplitudeAnimation);
  fields("minAngleSpeed", minAngleSpeed);
  fields("maxAngleSpeed", maxAngleSpeed);
  fields("radius", radius);
  fields("cloudColor", cloudColor);
}

void TileObject_PoisonCloud::OnLoaded(std::string_view contentPath) {
  TileObject_Enviroment::OnLoaded(contentPath);
  if (spritesList.empty()) throw std::runtime_error("a cloud needs a picture in spritesList");
}

void TileObject_PoisonCloud::OnEnviromentAwake() {
  onGenerated.Add(this, &TileObject_PoisonCloud::OnGenerateCloud);
  onUpdateGeneric.Add(this, &TileObject_PoisonCloud::OnUpdate);
}

void TileObject_PoisonCloud::OnGenerateCloud() {
  GetSpriteRenderer()->sprite = Random::Pick(spritesList);
  EnterStage(Stage::Appear);
  SetAlpha(0);
  timer_ = 0;
  postponeResetTimer_ = false;
  angle_ = Random::Range(0.0f, 360.0f);
  angleSpeed_ = Random::Range(minAngleSpeed, maxAngleSpeed);
  if (Random::Range(0, 2) == 1) angleSpeed_ = -angleSpeed_;
}

void TileObject_PoisonCloud::ResetParameters(Ref<TileObject> parentTileObject) {
  progressStage_ = 0;
  myParentTileObject_ = parentTileObject;
  SetAlpha(0);
}

void TileObject_PoisonCloud::SetAlpha(float alpha) { GetSpriteRenderer()->color = cloudColor.WithAlpha(alpha); }

void TileObject_PoisonCloud::EnterStage(Stage stage) {
  stage_ = stage;
  progressStage_ = 0;
}

void TileObject_PoisonCloud::OnUpdate() {
  timer_ += kFrameTime;
  const float wobble = idleAnmplitudeAnimation * std::sin(timer_ * idleSpeedAnimation);
  angle_ += angleSpeed_ * kFrameTime;
  StepStage();
  SetScale(Vec2(1 + wobble, 1 - wobble) * scale_);
  SetRotation(angle_);
}

void TileObject_PoisonCloud::StepStage() {
  switch (stage_) {
    case Stage::Appear:
      progressStage_ = StepProgress(progressStage_, appearTime);
      SetAlpha(Lerp(minAlpha, maxAlpha, progressStage_));
      scale_ = Lerp(minScale, maxScale, std::sin(progressStage_ * kPi / 2));
      if (progressStage_ >= 1) EnterStage(Stage::Idle);
      break;
    case Stage::Idle:
      progressStage_ = StepProgress(std::exchange(postponeResetTimer_, false) ? 0 : progressStage_, showTime);
      if (progressStage_ >= 1) EnterStage(Stage::Disappear);
      PoisonLogic();
      break;
    case Stage::Disappear:
      progressStage_ = StepProgress(progressStage_, disappearTime);
      SetAlpha(maxAlpha * (1 - progressStage_));
      scale_ = Lerp(maxScale, disappearScale, progressStage_);
      if (progressStage_ < 1) break;
      EnterStage(Stage::Ended);
      DestroyTileObjectFromWorld();
      break;
    case Stage::Ended: break;
  }
}

bool TileObject_PoisonCloud::CanBePoisoned(Ref<TileObject> tileObject) const {
  return tileObject != myParentTileObject_ && tileObject->canBeInfectedByPoisonCloud;
}

void TileObject_PoisonCloud::PoisonLogic() {
  if (++framesCounter_ % kFramesBetweenPoisonings != 0) return;
  const auto poison = [this](Ref<TileObject> victim) {
    if (CanBePoisoned(victim)) victim->tileObjectModificators->AddModificatorWith(kPoison);
  };
  const auto found = Globals::IsStandAround(this, GetPosition(), radius, kAllCreatures);
  if (found.player && !found.player->playerDead) found.player->tileObjectModificators->AddModificatorWith(kPoison);
  std::ranges::for_each(found.poops, poison);
  std::ranges::for_each(found.enemies, poison);
}

}  // namespace grubbin
