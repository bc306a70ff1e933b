#include "interface/particles/big_particle_poison_cloud.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/tile.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kPoison = "PoisonedHurts";

}  // namespace

void BigParticle_PoisonCloud::Describe(Fields& fields) {
  BigParticle::Describe(fields);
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
  fields("cloudColor", cloudColor);
}

void BigParticle_PoisonCloud::OnLoaded(std::string_view contentPath) {
  BigParticle::OnLoaded(contentPath);
  RequirePictures(spritesList);
}

void BigParticle_PoisonCloud::OnUse() {
  spriteRenderer->sprite = Random::Pick(spritesList);
  stage = Stage::Appear;
  progressStage_ = 0;
  angleSpeed_ = Random::Range(minAngleSpeed, maxAngleSpeed) * (Random::Chance(50) ? -1.0f : 1.0f);
  GetNode().SetLocalRotation(RandomAngle());
  ApplyColor(cloudColor.WithAlpha(0));
}

float BigParticle_PoisonCloud::AdvanceStage(float time, Stage next) {
  progressStage_ = StepProgress(progressStage_, time);
  if (progressStage_ < 1) return progressStage_;
  stage = next;
  return std::exchange(progressStage_, 0);
}

void BigParticle_PoisonCloud::Step() {
  const Vec2 position = GetNode().Position();
  if (timer_ == 0) myTile_ = World::GetTileAtPosition(position);
  timer_ += kFrameTime;

  if (stage == Stage::Appear) {
    const float progress = AdvanceStage(appearTime, Stage::Idle);
    SetAlpha(Lerp(minAlpha, maxAlpha, progress));
    scale_ = Lerp(minScale, maxScale, std::sin(progress * kPi / 2));
  } else if (stage == Stage::Idle) {
    AdvanceStage(showTime, Stage::Disappear);
    if (myTile_) Poison();
  } else {
    const float progress = AdvanceStage(disappearTime, Stage::Ended);
    SetAlpha((1 - progress) * maxAlpha);
    scale_ = Lerp(maxScale, disappearScale, progress);
  }

  const float wobble = idleAnmplitudeAnimation * std::sin(timer_ * idleSpeedAnimation);
  GetNode().SetLocalScale(Vec2(1 + wobble, 1 - wobble) * scale_);
  GetNode().SetDepth(Tile::CalculateZ(position.x, position.y, -World::tileSize));
  Turn(angleSpeed_ * kFrameTime);
  if (stage == Stage::Ended) StopUse();
}

void BigParticle_PoisonCloud::Poison() const {
  const auto hero = Player::DoesInstanceExist();
  if (hero && !hero->playerDead && hero->playerTileParent == myTile_)
    hero->tileObjectModificators->AddModificatorWith(kPoison);
  for (const auto& object : Snapshot(myTile_->tileObjects)) {
    const bool breathes = object && (object->myPoop || object->myEnemy) && !object->IsDead();
    if (breathes && object->tileObjectModificators) object->tileObjectModificators->AddModificatorWith(kPoison);
  }
}

}  // namespace grubbin
