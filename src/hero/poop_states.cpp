/*
 * Runs a poop's behaviour in each state, from its entrance to its death. An order leads from
 * `FollowingPlayer` to `MoveToAttack`, arrival to `Attacking`, and a lost target to
 * `CooldownAfterAttacking`. `enemyTarget` decides what follows the cooldown: if it is still filled
 * the poop chases again, buttons and point helpers aside, and if it was cleared the poop returns
 * to the formation. Both ways out of the squad pass through `LeaveTheHero`, which sets `dead`.
 */
#include "chamber_objects/tile_object_effort_blocker.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "hero/player.h"
#include "hero/poop.h"
#include "interface/ingame_poops_panel.h"
#include "interface/particles_manager.h"
#include "world/tile_object_animations.h"
#include "world/tile_object_interface.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

// The shortest and the longest stretch of idling before the next cheer.
constexpr Vec2 kTimeBetweenCheers{5, 15};
constexpr float kPauseAfterAttack = 0.3f;
/// A poop that keeps pace reaches its moving slot every few frames, which must not break its stride.
constexpr float kRestBeforeIdling = 0.1f;
// Keeps the death animation off track 0, which the other animations here use.
constexpr int kDeathTrack = 1;

}  // namespace

void Poop::LoopAnimation(std::string_view name) { animationFramework->StartAnimation(name, true); }

// Going through the start pose keeps the last animation from lingering in parts that the new one
// does not move.
void Poop::LoopAnimationFromSetupPose(std::string_view name) {
  animationFramework->SetStartPose();
  LoopAnimation(name);
}

bool Poop::Shows(std::string_view animation) const { return animationFramework->GetCurrentAnimation() == animation; }

// `name` is taken by value because a coroutine keeps its own copy of it, while a view could
// outlast its text. The duration is read after the start, from the same track.
Sequence Poop::PlayOnce(std::string name, int track) {
  animationFramework->StartAnimation(name, false, track);
  co_await Seconds(animationFramework->GetDurationTime(track));
}

Sequence Poop::Comes_Enter() {
  if (!generateChamber) co_await PlayOnce("comes");
  Player::Instance()->MoveAllMyPoopsToFormationsPoints();
  ChangeStateIfAlive(State::FollowingPlayer);
}

Sequence Poop::Summoned_Enter() {
  if (!generateChamber) co_await PlayOnce("dig");
  ChangeStateIfAlive(State::FollowingPlayer);
}

// The poop is hidden and not killed, so there are no leftovers, no particles and no
// `OnPoopPostDead`.
Sequence Poop::SummonedDisappear_Enter() {
  StopMove();
  attackAnimations->StopAttackingAnimation();
  co_await PlayOnce("dig");
  LeaveTheHero();
  SetVisible(false);
}

void Poop::FollowingPlayer_Enter() {
  StopMove();
  enemyTarget.Clear();
  LoopAnimationFromSetupPose("walk");
  IngamePoopsPanel::Instance()->SetButtonGreyedFor(this, false);
}

void Poop::FollowingPlayer_Update() {
  // A single moving frame starts the count again. With a frame time of 0.04, still frames at 0.04
  // and 0.08 keep the walk, and the third, at 0.12, begins the idling.
  restingFor_ = moveInProgress ? 0 : restingFor_ + kFrameTime;
  if (moveInProgress) {
    if (!Shows("walk")) LoopAnimationFromSetupPose("walk");
  } else if (restingFor_ > kRestBeforeIdling) {
    Idle();
  }
}

void Poop::Idle() {
  if (happyInProgress_) {
    happyTimer_ -= kFrameTime;
    happyInProgress_ = happyTimer_ >= 0;
    return;
  }
  // The wait is drawn only on the switch to "idle", so it runs down over the following frames
  // instead of being renewed in each.
  if (!Shows("idle")) {
    LoopAnimationFromSetupPose("idle");
    RandomIdleTimer();
  }
  idleTimer_ -= kFrameTime;
  if (idleTimer_ >= 0) return;
  happyInProgress_ = true;
  animationFramework->StartAnimation("happy", false);
  happyTimer_ = animationFramework->GetDurationTime();
}

void Poop::RandomIdleTimer() { idleTimer_ = Globals::RandomFromTheRange(kTimeBetweenCheers); }

void Poop::MoveToAttack_Enter() {
  // Stamped on every entry, so a chase after a cooldown counts as a new approach.
  attackTimestamp_ = Time::Now();
  LoopAnimationFromSetupPose("walk");
  TileObjectMove(enemyTarget, {.distanceToSee = GetDistanceToSee(),
                               .shootingTileObject = shootingDistance > 0,
                               .additionalDistanceAround = ApproachRange(),
                               .onArrive = [this](bool done) { OnArriveAction(done); }});
}

// Whether a flying enemy can be struck is tested only on arrival: a poop that cannot attack fliers
// walks up first and then gives up.
void Poop::OnArriveAction(bool done) {
  const Ref<Enemy> enemy = enemyTarget.GetEnemy();
  if (done && !(enemy && enemy->isFlying && !canAttackFlying)) {
    ChangeState(State::Attacking);
  } else {
    GiveUpTarget();
  }
}

// Without the clearing, `CooldownAfterAttacking_Update` would send the poop straight back to the
// target it has just given up.
void Poop::GiveUpTarget() {
  enemyTarget.Clear();
  ChangeState(State::CooldownAfterAttacking);
}

void Poop::Attacking_Enter() {
  StopMove();
  const Ref<Enemy> enemy = enemyTarget.GetEnemy();
  // The enemy's modificator is drawn for once per entry into the state, not once per strike.
  if (enemy && !enemy->modificatorOnAttack.empty() && Random::Chance(enemy->modificatorOnAttackProbability)) {
    tileObjectModificators->AddModificatorWith(enemy->modificatorOnAttack);
  }
}

void Poop::Attacking_Update() {
  const Ref<TileObject> target = enemyTarget.GetAnyTileObject();
  if (target && target->IsEnable() && TakeDecisionAboutAttack(false)) return;
  // A poop on a button stays until the button's object is dead, even when the decision above went
  // against attacking.
  if (enemyTarget.IsTileObjectButton() && !target->dead) return;
  attackAnimations->StopAttackingAnimation();
  GiveUpTarget();
}

void Poop::StartLunges() {
  attackAnimations->StartAttackingAnimation(enemyTarget, {.attackInterval = attackInterval,
                                                          .attackEvent = [this](GameplayTarget&) { Strike(); },
                                                          .updateDecisionAboutAttack = true});
}

// The effort blocker is tested first and so wins over a button. Only the lunges lead to `Strike`.
void Poop::StartWorkOrLunges() {
  const Ref<TileObject> object = enemyTarget.GetTileObject();
  if (object && object->effortTileObject) {
    object->effortTileObject->PlayEffortSound(this);
    attackAnimations->StartAttackingEffortAnimation();
  } else if (enemyTarget.IsTileObjectButton()) {
    attackAnimations->StartAttackingButtonAnimation();
  } else {
    StartLunges();
  }
}

void Poop::Strike() { StrikeFor(attackMinusHP); }

void Poop::StrikeFor(int minusHp) {
  // This may already move the poop to the cooldown, but `enemyTarget` is kept, so the blow below
  // still finds its target.
  OnAttackEvent();
  if (const Ref<TileObject> target = enemyTarget.GetAnyTileObject(); target && target->inUse)
    target->Hurt(minusHp, this);
}

void Poop::CooldownAfterAttacking_Enter() {
  cooldownAfterAttacking_ = kPauseAfterAttack;
  attackAnimations->StopAttackingAnimation();
  if (!Shows("idle")) LoopAnimationFromSetupPose("idle");
}

void Poop::CooldownAfterAttacking_Update() {
  cooldownAfterAttacking_ -= GameDeltaTime();
  if (cooldownAfterAttacking_ >= 0) return;
  if (enemyTarget.HasAnyTarget() && !enemyTarget.IsPointHelper() && !enemyTarget.IsTileObjectButton()) {
    ChangeState(State::MoveToAttack);
    return;
  }
  // The state has to change first: `FollowingPlayer_Enter` stops any walk, and
  // `SetTargetPointTransform` accepts only a poop that is following.
  ChangeState(State::FollowingPlayer);
  Player::Instance()->MoveMyPoopToFormationPoint(this);
}

void Poop::Scared_Enter() {
  StopMove();
  LoopAnimation("scared");
  attackAnimations->StopAttackingAnimation();
}

// An enemy that starts attacking some other poop no longer holds this one in fear. Fear does not
// clear `enemyTarget`, so after the cooldown an interrupted attack can be taken up again.
void Poop::Scared_Update() {
  const Ref<Enemy> enemy = scaredByEnemy;
  const bool threatened =
      enemy && !enemy->dead && (enemy->GetState() != Enemy::State::Attack || enemy->enemyTarget.GetPoop() == this);
  if (!threatened) ChangeState(State::CooldownAfterAttacking);
}

Sequence Poop::Dead_Enter() {
  // Comes before the wait, so the squad is rid of the poop while its death animation still plays.
  LeaveTheHero();
  co_await PlayOnce(deathAnimationName, kDeathTrack);
  ShowLeftovers(false);
  if (!deathParticlesName.empty()) {
    ParticlesManager::Instance()->CreateParticleAt(deathParticlesName, GetNode().Position3(), deathParticlesColor);
  }
  OnPoopPostDead(this);
}

void Poop::LeaveTheHero() {
  // Set before the rest, so that from here on `ChangeStateIfAlive` does nothing.
  dead = true;
  StopSound("walk");
  Player::Instance()->RemovePoop(this);
  if (tileObjectInterface) tileObjectInterface->HideAllMeshIcons();
}

}  // namespace grubbin
