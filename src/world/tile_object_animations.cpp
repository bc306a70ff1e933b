/*
 * Runs an attack as a sequence that waits, plays the strike, moves the attacker along its lunge
 * and calls the hit on the way. The public start methods pass their sequence to Run, which first
 * stops the one before. Each stop raises runCount_, and a strike compares it with the number it
 * began with to learn that a callback has replaced it. The two progress flags belong to the newest
 * run, so a replaced strike leaves without touching them. OnCreated must come first, as it finds
 * the tile object and the animation framework.
 */
#include "world/tile_object_animations.h"

#include "core/animation_framework.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/poops_settings.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

constexpr float kLungeLength = 0.66f;

}  // namespace

void TileObjectAnimations::Describe(Fields& fields) {
  fields("attackEventLaunchOn", attackEventLaunchOn);
  fields("attackingAnimationWithMove", attackingAnimationWithMove);
  fields("animationFramework", animationFramework);
}

void TileObjectAnimations::OnCreated() {
  myTileObject = GetNode().GetComponentInParent<TileObject>();
  if (!animationFramework) animationFramework = myTileObject->GetAnimationFramework();
}

void TileObjectAnimations::StartAttackingAnimation(GameplayTarget& target, AttackOptions options) {
  Run(AttackingSequence(&target, std::move(options)));
}

void TileObjectAnimations::StartAttackingEffortAnimation(std::string_view animationLoopedName) {
  Run(LoopSequence(std::string(animationLoopedName)));
}

void TileObjectAnimations::StartAttackingButtonAnimation(std::string_view animationIdleName) {
  Run(LoopSequence(std::string(animationIdleName)));
}

void TileObjectAnimations::Run(Sequence sequence) {
  StopAttackingAnimation();
  // Read after the stop, which has raised it. If it is 5 here and a start from within the strike
  // makes it 6, the older handle is dropped and does not overwrite the newer one.
  const int run = runCount_;
  const SequenceHandle handle = Start(std::move(sequence));
  // A strike that lands at once may already have started its successor.
  if (run == runCount_) attackingSequence_ = handle;
}

void TileObjectAnimations::StopAttackingAnimation() {
  attackAnimationInProgress = false;
  prepareInProgress = false;
  attackingSequence_.Stop();
  ++runCount_;
}

float TileObjectAnimations::Play(std::string_view animationName, bool loop) {
  if (animationName.empty()) return 0;
  animationFramework->StartAnimation(animationName, loop);
  return animationFramework->GetDurationTime();
}

Vec2 TileObjectAnimations::LungeTowards(const GameplayTarget& target) const {
  const Ref<Node> aim =
      target.IsEnemy() ? target.GetTrueColliderTargetAsSceneObject() : target.GetTargetAsSceneObject();
  return aim ? Normalized(aim->Position() - myTileObject->GetPosition()) * kLungeLength : Vec2(0);
}

Sequence TileObjectAnimations::WaitWhileBothLive(const GameplayTarget* target, float seconds) {
  while (seconds > 0 && target->IsTargetAlive() && !myTileObject->dead) {
    seconds -= myTileObject->GameDeltaTime();
    co_await NextFrame();
  }
}

Sequence TileObjectAnimations::PrepareSequence(const GameplayTarget* target, std::string loopName, float seconds) {
  prepareInProgress = true;
  Play(loopName, true);
  co_await WaitWhileBothLive(target, seconds);
  prepareInProgress = false;
}

Sequence TileObjectAnimations::AttackingSequence(GameplayTarget* target, AttackOptions options) {
  const int run = runCount_;
  // Each lunge is measured from this one spot, so offsets do not add up from strike to strike.
  const Vec2 origin = myTileObject->GetPosition();
  const Vec2 lunge = LungeTowards(*target);
  const Ref<PoopsSettings> settings = PoopsSettings::Instance();
  const std::string& prepareLoop =
      options.animationPrepareLoopName.empty() ? options.animationIdleName : options.animationPrepareLoopName;
  attackAnimationInProgress = true;
  animationFramework->StopAnimations(0, true, true);

  if (options.attackFirstInterval > 0) {
    co_await WaitWhileBothLive(target, Play(options.animationPrePrepareName, false));
    co_await PrepareSequence(target, prepareLoop, options.attackFirstInterval);
  }

  float length = Play(options.animationAttackName, false);
  for (float progress = 0;;) {
    const float before = progress;
    progress = StepProgress(progress, length, settings->globalTempo * Player::Instance()->GetDeltaTime());
    // Only the step across the mark hits: with 0.4, going from 0.38 to 0.43 does and from 0.43 to
    // 0.48 does not. Landing on exactly 0.4 leaves it to the next step.
    if (before <= attackEventLaunchOn && progress > attackEventLaunchOn && options.attackEvent) {
      options.attackEvent(*target);
    }
    // The hit and the decision below may stop this run or start another, which then owns the flags.
    if (run != runCount_) co_return;
    if (attackingAnimationWithMove) {
      const float reach = settings->attackOffset.Evaluate(settings->attackTempo.Evaluate(progress));
      myTileObject->SetPosition(origin + lunge * settings->offsetDistance * reach);
    }

    const bool complete = options.attackInterval > 0 && progress >= 1;
    // The count goes down only on a completed strike, and the decision is asked for only once the
    // count is used up. With attackCount 2 the first strike leaves 1 and goes on; the second
    // leaves 0 and either asks or ends the run.
    const bool done = complete && --options.attackCount <= 0 &&
                      !(options.updateDecisionAboutAttack && myTileObject->TakeDecisionAboutAttack(false));
    if (run != runCount_) co_return;
    if (done || !attackAnimationInProgress || myTileObject->dead || !target->IsTargetAlive()) break;

    co_await NextFrame();
    if (!complete) continue;
    co_await PrepareSequence(target, prepareLoop, options.attackInterval);
    length = Play(options.animationAttackName, false);
    progress = 0;
  }
  attackAnimationInProgress = false;
}

Sequence TileObjectAnimations::LoopSequence(std::string animationName) {
  attackAnimationInProgress = true;
  animationFramework->StopAnimations(0, true, true);
  Play(animationName, true);
  // Clearing the flag is enough to end the loop.
  co_await Until([this] { return !attackAnimationInProgress || myTileObject->dead; });
  attackAnimationInProgress = false;
}

}  // namespace grubbin
