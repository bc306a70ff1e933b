/*
 * Runs a pod through three states. Idle looks around for the hero and his poops; Explosion burns
 * down the fuse, kills the pod and then spreads the clouds; Killed grows the stain. Every death
 * shown here passes through PlayDeadSequence or Kill, and a pod that dies while its fuse burns
 * leaves the fuse loop without spreading poison. Freezing holds up both the looking and the fuse
 * by way of frozenTimer.
 */
#include "chamber_objects/hazards/tile_object_butttrap.h"

#include "chamber_objects/helpers.h"
#include "chamber_objects/tile_object_poison_cloud.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "world/tile.h"

namespace grubbin {
namespace {

constexpr int kFramesBetweenLooks = 4;
constexpr float kFuseShakeAngle = 4.6f;
constexpr float kSpreadDelay = 0.3f;
constexpr float kStainTime = 1;
// CountDown passes over a timer that is not above 0, so this value sets off neither a thaw nor the
// frozen look.
constexpr float kNotFrozen = -1;

}  // namespace

void TileObject_Butttrap::Describe(Fields& fields) {
  StateMachineTileObject::Describe(fields);
  fields("prepareTime", prepareTime);
  fields("radius", radius);
  fields("mainSpriteRenderer", mainSpriteRenderer);
  fields("biggerMainSpriteRenderer", biggerMainSpriteRenderer);
  fields("demagedSpriteRenderer", demagedSpriteRenderer);
  fields("stainSpriteRenderer", stainSpriteRenderer);
}

void TileObject_Butttrap::OnAwakeAndRegisterDelegates() {
  Initialize();
  onGenerated.Add(this, &TileObject_Butttrap::OnGeneratedDelegate);
  onUpdateVisibleOnly.Add(this, &TileObject_Butttrap::WatchForIntruders);
}

void TileObject_Butttrap::OnGeneratedDelegate() {
  // Traps that are generated together look on different frames.
  tickCount_ = Random::Range(0, kFramesBetweenLooks);
  SetLightVisible(false);
  // A pod stored as dead has its death replayed instead of entering Idle, where it would look for
  // intruders again.
  if (dead) {
    Kill(nullptr, kStoredDeath);
  } else {
    ChangeState(State::Idle);
  }
}

void TileObject_Butttrap::ShowLook(Ref<SpriteRenderer> look) {
  // The stain is left out of the list because it is switched by the states and shows together with
  // the damaged look.
  ShowOnly(look, {mainSpriteRenderer, biggerMainSpriteRenderer, demagedSpriteRenderer, frozenSpriteRenderer});
}

void TileObject_Butttrap::Idle_Enter() {
  stainSpriteRenderer->SetEnabled(false);
  ShowLook(mainSpriteRenderer);
}

void TileObject_Butttrap::WatchForIntruders() {
  // The count is tested last, so it stands still while the pod is frozen or not idle. Starting
  // from 2, the calls see 2, 3 and 4, and the third one looks.
  if (GetState() != State::Idle || frozenTimer > 0 || tickCount_++ % kFramesBetweenLooks != 0) return;
  const auto found = Globals::IsStandAround(this, GetPosition(), radius,
                                            {.lookForPlayer = true,
                                             .lookForMyPoops = true,
                                             .lookForSummonedPoops = true,
                                             .optimization = Globals::OptimizationType::InstancesNotNeeded,
                                             .rangeTestType = Globals::RangeTestType::TryRaycast});
  if (found.IsAnyStand()) ChangeState(State::Explosion);
}

Sequence TileObject_Butttrap::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode,
                                                 std::string meta) {
  // Enemies are not among those the pod looks for, so it is their blow that lights the fuse. A
  // blow without a perpetrator goes straight to the base class.
  if (!dead && perpetrator && perpetrator->myEnemy) ChangeState(State::Explosion);
  return TileObject::TileObjectHurtedBy(minusHp, perpetrator, silentMode, meta);
}

void TileObject_Butttrap::UpdateFrozenTileObject() {
  // CountDown is true just on the step that ends the timer, so the look is restored once. A pod
  // that was frozen with its fuse lit comes back swollen.
  if (CountDown(frozenTimer, GameDeltaTime())) {
    frozenTimer = kNotFrozen;
    ShowLook(GetState() == State::Explosion ? biggerMainSpriteRenderer : mainSpriteRenderer);
  } else if (frozenTimer > 0) {
    ShowLook(frozenSpriteRenderer);
  }
}

Sequence TileObject_Butttrap::Explosion_Enter() {
  // Lighting the fuse thaws the pod; a later freeze can still hold the fuse up.
  frozenTimer = kNotFrozen;
  ShowLook(biggerMainSpriteRenderer);
  Tremble(*this, prepareTime, kFuseShakeAngle);
  PlaySound("timer", true);
  for (float fuse = prepareTime; fuse > 0;) {
    co_await NextFrame();
    if (dead) co_return;
    // Frozen frames take nothing off the fuse: with a prepareTime of 1, half a second of frost
    // puts the burst off to 1.5 seconds. The ticking stops meanwhile and is started again below
    // after the thaw.
    if (frozenTimer > 0) {
      StopSound("timer");
      continue;
    }
    fuse -= GameDeltaTime();
    if (!IsSoundPlaying("timer")) PlaySound("timer");
  }

  PlaySound("exploded");
  // Without a perpetrator the "killed" sound is left out, so the burst is heard as "exploded"
  // alone.
  co_await PlayDeadSequence(nullptr, {});
  co_await SpreadPoisonSequence();
}

Sequence TileObject_Butttrap::SpreadPoisonSequence() {
  // The cell is read before the wait, so all five clouds keep to it. From cell (5, 5) the first is
  // at (5, 5), and after the delay come (4, 5), (6, 5), (5, 4) and (5, 6).
  const Vec2i cell = tileParent->GetCell();
  TileObject_PoisonCloud::CreateCloudAt(cell.x, cell.y, this);
  co_await Seconds(kSpreadDelay);
  for (const Vec2i side : {Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, -1), Vec2i(0, 1)}) {
    TileObject_PoisonCloud::CreateCloudAt(cell.x + side.x, cell.y + side.y, this);
  }
}

Sequence TileObject_Butttrap::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  StartThrillingOnHurt();
  SetBlocking(false);
  ShowLook(demagedSpriteRenderer);
  StopSound("timer");
  if (!options.silentMode && perpetrator) PlaySound("killed");
  // The sound of the burst or the blow has just begun, so the base sequence is told not to stop
  // sounds.
  options.stopSounds = false;
  // Started and not awaited, so that the stain can grow while the base sequence still runs.
  Start(TileObject::PlayDeadSequence(perpetrator, options));
  ChangeState(State::Killed);
  co_await NextFrame();
}

Sequence TileObject_Butttrap::Killed_Enter() {
  stainSpriteRenderer->SetEnabled(true);
  for (float progress = 0; progress < 1;) {
    progress = StepProgress(progress, kStainTime, GameDeltaTime());
    // A quarter of a sine wave spreads the stain quickly at first and slowly at the end: halfway
    // through the time it has about 0.71 of its full size.
    stainSpriteRenderer->GetNode().SetLocalScale(std::sin(progress * kPi / 2));
    co_await NextFrame();
  }
}

}  // namespace grubbin
