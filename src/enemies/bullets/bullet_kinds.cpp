/*
 * Gives several bullets their own look in flight and their own choice of what to pass through, by
 * overriding hooks that the base bullet declares. The start hook sets the pose that a flight
 * begins with, and the frame hook then moves it on by a step. Progress is kept in fields of the
 * bullet, which outlive a single flight because bullets are pooled.
 */
#include "enemies/bullets/bullet_kinds.h"

#include "chamber_objects/props/statues.h"
#include "enemies/enemy_poopslug.h"
#include "enemies/kinds/enemy_breeding_nest.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"

namespace grubbin {
namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kHatLandingDistance = 1;

}  // namespace

// Growth goes back to zero because a pooled bullet still holds the value of its last flight.
void Bullet_Default::OnStartWith(const Node&) {
  growth_ = 0;
  GetNode().SetLocalScale(0);
  FaceDirection();
}

void Bullet_Default::OnUpdateFrame() {
  FaceDirection();
  growth_ = StepProgress(growth_, kGrowTime, Player::Instance()->GetDeltaTime());
  GetNode().SetLocalScale(growth_);
}

void Bullet_Default::FaceDirection() { GetNode().SetRotation(Degrees(AngleOf(direction))); }

bool Bullet_Spit::CanHitThis(TileObject& find) {
  const Ref object(&find);
  // The first three are told by class, the hay fence by its content id.
  return !object.As<Enemy_BreedingNest>() && !object.As<Enemy_Poopslug>() && !object.As<TileObject_StatueQueen>() &&
         find.elementId != "Enviro_Blockers/FenceHay";
}

void Bullet_Bone::Describe(Fields& fields) {
  Bullet::Describe(fields);
  fields("rotationSpeed", rotationSpeed);
}

void Bullet_Bone::OnUpdateFrame() {
  rotationZ += rotationSpeed * Player::Instance()->GetDeltaTime();
  GetNode().SetRotation(rotationZ);
}

void Bullet_Hat::Describe(Fields& fields) {
  Bullet::Describe(fields);
  fields("sprites", sprites);
  fields("fpsTimer", fpsTimer);
}

void Bullet_Hat::OnUpdateFrame() {
  // Adds a fixed step per call, not the hero's delta time that the bone uses.
  age_ += kFrameTime;
  // With 4 sprites at 8 a second, an age of 1.3 gives 10, and 10 % 4 shows sprite 2. The check for
  // an empty list also keeps the remainder from dividing by zero.
  if (!sprites.empty()) spriteRenderer->sprite = sprites[static_cast<std::size_t>(age_ * fpsTimer) % sprites.size()];
  // After a start in a direction there is no target, and the sorting order stays as it was.
  if (const Ref<Node> target = gameplayTarget2 ? gameplayTarget2->GetTargetAsSceneObject() : nullptr) {
    spriteRenderer->sortingOrder = Distance(GetPosition(), target->Position()) >= kHatLandingDistance ? 1 : 0;
  }
}

}  // namespace grubbin
