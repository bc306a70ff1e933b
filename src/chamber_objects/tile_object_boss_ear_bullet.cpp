/*
 * Animates a lump that either flies up and is gone, or comes down and hurts whoever is around its
 * landing place. `Shoot` and `Fall` are separate lives: each plays its tweens and ends in
 * `Destroy`, which takes the object out of the world. `Fall` first pulses the shadow as a warning,
 * then drops the lump, and deals its damage once, on landing.
 */
#include "chamber_objects/tile_object_boss_ear_bullet.h"

#include "chamber_objects/helpers.h"
#include "engine/resources/fields.h"
#include "interface/camera_manager.h"
#include "interface/particles_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kRiseTime = 0.35f;
constexpr float kRiseHeight = 4 * World::tileSize;
/// The shares of the rise and of the fall in which it fades.
constexpr float kFadeOutShare = 0.25f;
constexpr float kFadeInShare = 0.1f;
constexpr float kWarningTime = 2.4f;
constexpr float kWarningPulses = 2.75f;
constexpr float kShadowSwell = 0.2f;
constexpr float kFallTime = 1;
constexpr float kFallHeight = 5 * World::tileSize;
constexpr float kImpactRadius = 2;
constexpr float kTimeToRingOut = 1.5f;

constexpr float kDustMargin = 1.05f;
constexpr Color kDustColor{0.45f, 0.45f, 0.4f, 0};
constexpr float kShakeForce = 0.05f;
constexpr float kShakeTime = 0.2f;

}  // namespace

void TileObject_BossEarBullet::Describe(Fields& fields) {
  StateMachineTileObject::Describe(fields);
  fields("attackMinusHPForPlayer", attackMinusHPForPlayer);
  fields("attackMinusHP", attackMinusHP);
}

void TileObject_BossEarBullet::OnAwakeAndRegisterDelegates() {
  // Kept because the fall scales the shadow anew each frame. Working from the current scale would
  // multiply the changes up.
  shadowScale_ = meshShadowSceneObject->LocalScale();
  LookForSpriteRenderer();
  Initialize(State::Hide);
}

Sequence TileObject_BossEarBullet::Shoot_Enter() {
  SetVisible(true);
  SetShadowVisible(false);
  co_await Tween(kRiseTime, [this](float progress) {
    // Opaque for the first three quarters of the rise; at 0.9 the alpha is 0.1 / 0.25 = 0.4.
    spriteRenderer->color = kWhite.WithAlpha(Clamp01((1 - progress) / kFadeOutShare));
    meshSceneObject->SetLocalPosition({0, kRiseHeight * progress});
  });
  ChangeState(State::Destroy);
}

Sequence TileObject_BossEarBullet::Fall_Enter() {
  SetVisible(false);
  SetShadowVisible(true);
  co_await Tween(kWarningTime, [this](float progress) {
    // After 2.75 pulses the sine stands at -1, so the shadow ends at 0.8 of its size. The fall's
    // `Lerp` begins at that same 0.8, so changing `kWarningPulses` or `kShadowSwell` in only one
    // of the two places would make it jump.
    meshShadowSceneObject->SetLocalScale(shadowScale_ *
                                         (1 + kShadowSwell * std::sin(kWarningPulses * kTwoPi * progress)));
  });

  SetVisible(true);
  co_await Tween(kFallTime, [this](float progress) {
    // Fully opaque after the first tenth of the fall, when the lump is still 4.5 tiles up.
    spriteRenderer->color = kWhite.WithAlpha(Clamp01(progress / kFadeInShare));
    meshShadowSceneObject->SetLocalScale(shadowScale_ * Lerp(1 - kShadowSwell, 1 + kShadowSwell, progress));
    meshSceneObject->SetLocalPosition({0, kFallHeight * (1 - progress)});
  });

  meshShadowSceneObject->SetLocalScale(shadowScale_);
  FallHurtInEllipse(kImpactRadius);
  PlaySound("fallhit");
  // The lump vanishes on impact, but the object stays for `kTimeToRingOut`, so that its sound has
  // time to play before it is destroyed.
  SetVisible(false);
  co_await Seconds(kTimeToRingOut);
  ChangeState(State::Destroy);
}

void TileObject_BossEarBullet::FallHurtInEllipse(float attackDistance) {
  // A copy of the common query, with enemies taken out.
  Globals::AreaQuery query = kEverybody;
  query.lookForEnemies = false;
  query.shapeType = Globals::RangeShapeType::Ellipse;
  const Vec2 centre = GetStandPosition();
  Globals::IsStandAround(this, centre, attackDistance, query)
      .HurtOnStanding(attackMinusHPForPlayer, attackMinusHP, "", this);
  // The dust reaches slightly past the hurting radius: 2 * 1.05 = 2.1.
  ParticlesManager::Instance()->CreateParticlesEllipse(centre, attackDistance * kDustMargin, kDustColor);
  CameraManager::Instance()->StartThrilling(kShakeForce, kShakeTime);
}

}  // namespace grubbin
