/*
 * Swings and sounds a bell for `bellTime` after a poop's hit, and drops it when it dies. A hit
 * goes through `TileObjectHurtedBy`, which frees the poop and starts `RingSequence`; that keeps
 * `ringing_` set, which `IsHeldDown` reports. Death runs `FallSequence` first, and only then marks
 * the bell dead and shows it broken.
 */
#include "chamber_objects/tile_object_bell.h"

#include "chamber_objects/helpers.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "hero/poops/poop_mushpoop.h"
#include "interface/camera_manager.h"
#include "world/tile_object_animations.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kSwingAngle = 20;
constexpr int kSwings = 16;
/// The share of a ring, at its end, in which the bell settles.
constexpr float kSettling = 0.2f;
constexpr float kWaitBeforeFall = 0.2f;
constexpr float kFallHeight = 1.4f;
constexpr float kGravity = 12;

}  // namespace

void TileObject_Bell::Describe(Fields& fields) {
  DoorSwitch::Describe(fields);
  fields("bellTime", bellTime);
  fields("bellMesh", bellMesh);
  fields("bellSpriteRenderer", bellSpriteRenderer);
  fields("bellBrokenSpriteRenderer", bellBrokenSpriteRenderer);
}

std::vector<Ref<DoorSwitch>> TileObject_Bell::AllOfMyKind() const {
  const auto& bells = World::Instance()->bellsObjects;
  return {bells.begin(), bells.end()};
}

// The null checks run before the cast, so a call without a poop, or with something that is none,
// is refused.
bool TileObject_Bell::CanSendPoopOnMe(Ref<TileObject> poop) {
  return DoorSwitch::CanSendPoopOnMe(poop) && poop && poop->myPoop && poop->myPoop->basePoop.As<Poop_Mushpoop>();
}

void TileObject_Bell::UpdateState() {
  ShowOnly(dead ? bellBrokenSpriteRenderer : bellSpriteRenderer, {bellSpriteRenderer, bellBrokenSpriteRenderer});
  SetEnable(!dead);
}

Sequence TileObject_Bell::TileObjectHurtedBy(int, Ref<TileObject> perpetrator, bool, std::string) {
  const Ref<Poop> poop = perpetrator.As<Poop>();
  if (!poop) co_return;
  // The poop is released before the test below, so that one which hits a fallen bell does not stay
  // stuck in its attack.
  poop->attackAnimations->StopAttackingAnimation();
  poop->CancelAttack(true, false);
  UpdatePoopsAttackingMe();
  if (dead || groupCompleted_) co_return;
  // A new hit rings for the full time again. The old ring must be stopped, or its end would
  // silence the new one and clear `ringing_` too early.
  ring_.Stop();
  ring_ = Start(RingSequence());
}

Sequence TileObject_Bell::RingSequence() {
  PlaySound("bell", true);
  ringing_ = pressedDown = true;
  co_await Tween(bellTime, [this](float progress) {
    // Full strength until 0.8 of the ring, then down to nothing: at 0.9 it is 0.1 / 0.2 = 0.5. The
    // bell thus ends hanging straight.
    const float strength = std::min(1.0f, (1 - progress) / kSettling);
    bellMesh->SetLocalRotation(kSwingAngle * std::sin(kSwings * kTwoPi * progress) * strength);
  });
  StopSound("bell");
  ringing_ = pressedDown = false;
}

Sequence TileObject_Bell::PlayDeadSequence(Ref<TileObject>, DeathOptions) {
  co_await FallSequence();
  canSendPoopsOnMe = false;
  dead = true;
  UpdateState();
}

Sequence TileObject_Bell::FallSequence() {
  co_await CameraManager::Instance()->WaitForCameraMove();
  co_await Seconds(kWaitBeforeFall);
  // Only now, so that it can still swing during both waits. A stopped ring never reaches its own
  // last lines, hence the separate call for the sound.
  ring_.Stop();
  StopSound("bell");

  const Vec2 top = bellMesh->LocalPosition();
  for (float speed = 0, fallen = 0; fallen < kFallHeight;) {
    speed += kGravity * kFrameTime;
    // The speed grows each frame, and the cap makes the bell stop exactly `kFallHeight` below its
    // start, however far the last step would go.
    fallen = std::min(fallen + speed * kFrameTime, kFallHeight);
    bellMesh->SetLocalPosition(top - Vec2(0, fallen));
    co_await NextFrame();
  }
}

}  // namespace grubbin
