/*
 * Adds an egg-laying phase to each attack of a slamming enemy. Once the slam cycle is over,
 * eggPhase makes Attack_Update start EggEscapeSequence, which lays an egg if the brood allows it
 * and then heads for the starting place if nobody is in sight. When no egg may be laid, eggPhase
 * is cleared and the common attack decisions take over.
 */
#include "enemies/kinds/enemy_eggmaster.h"

#include "chamber_objects/tile_object_enemy_egg.h"
#include "core/music_manager.h"
#include "enemies/kinds/enemy_buttcrawler.h"
#include "enemies/kinds/enemy_buttling.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kEggId = "Enemies/ButtcrawlerEgg";
constexpr Vec2i kGutCount{4, 6};

}  // namespace

void Enemy_Eggmaster::Describe(Fields& fields) {
  SlammingEnemy::Describe(fields);
  fields("eggsLimit", eggsLimit);
  fields("eyeObjects", eyeObjects);
}

void Enemy_Eggmaster::OnGeneratedDelegate() {
  myEggs.clear();
  myButtlings.clear();
  IdleOrReplayDeath();
  SetEyesActive(!dead);
}

void Enemy_Eggmaster::SetEyesActive(bool active) {
  for (const Ref<Node>& eye : eyeObjects) eye->SetActive(active);
}

bool Enemy_Eggmaster::EnemyTypeThatCanBeHurtedByMe(Ref<Enemy> other) {
  return other.As<Enemy_Eggmaster>() || other.As<Enemy_Buttling>() || other.As<Enemy_Buttcrawler>() ||
         other.As<TileObject_EnemyEgg>();
}

Sequence Enemy_Eggmaster::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  co_await Enemy::PlayDeadSequence(perpetrator, options);
  // Stopped only after the common death sequence; until then the sequence ends itself through its
  // checks for State::Attack.
  eggEscapeSequence_.Stop();
  SetEyesActive(false);
}

Sequence Enemy_Eggmaster::DeadGutsDropping(Vec2 pos) {
  EmitGuts(pos, kGutCount);
  co_await NextFrame();
}

Sequence Enemy_Eggmaster::Summon_Enter() {
  ChangeState(State::ChamberPatrolIdle);
  return {};
}

void Enemy_Eggmaster::AwareOfTarget_Enter() {
  // A missing path matters only for a target beyond attackDistance, since a nearer one can be
  // struck without walking.
  if (!TryPath(enemyTarget) && !IsTargetWithin(attackDistance)) {
    ChangeState(State::Cooldown);
    return;
  }
  StartAwarePause();
  MusicManager::Instance()->StartBattleMode();
}

void Enemy_Eggmaster::Attack_Enter() {
  SlammingEnemy::Attack_Enter();
  eggPhase = true;
}

void Enemy_Eggmaster::Attack_Update() {
  if (!eggPhase) {
    Enemy::Attack_Update();
  } else if (!IsAttackCycleRunning() && !eggEscapeSequence_.IsRunning()) {
    eggEscapeSequence_ = Start(EggEscapeSequence());
  }
}

// Eggs and buttlings share one limit: with eggsLimit at 3, two live eggs and one live buttling
// leave no room. An egg already on this tile forbids another as well.
bool Enemy_Eggmaster::MayLay() {
  const int brood = CountLiving(myEggs) + CountLiving(myButtlings);
  return brood < eggsLimit && !(tileParent && tileParent->GetTileObjectWith(kEggId));
}

void Enemy_Eggmaster::LayEgg() {
  const auto egg = World::Instance()->CreateTileObjectIngame(GetPosition(), kEggId).As<TileObject_EnemyEgg>();
  egg->summoned = true;
  egg->ignoreDuringChamberSaving = true;
  egg->onEggHatch.Add(this, &Enemy_Eggmaster::OnEggHatchDelegate);
  myEggs.emplace_back(egg);
}

Sequence Enemy_Eggmaster::EggEscapeSequence() {
  if (!MayLay()) {
    eggPhase = false;
    co_return;
  }
  co_await PlayThrough("egg");
  // A death or a freeze has taken over.
  if (!IsIn(State::Attack)) co_return;
  LayEgg();
  // eggPhase is still set, so the sequence starts again on a later update. It clears the flag once
  // MayLay refuses, for instance because the new egg lies on this tile.
  if (TakeDecisionAboutSee()) co_return;

  EnemyMove(generatedPosition, walkAnimationName);
  // Somebody in sight takes precedence over arriving. After either change of state the loop ends
  // by its own condition, following one more frame's wait.
  for (; IsIn(State::Attack); co_await NextFrame()) {
    if (TakeDecisionAboutSee()) {
      ChangeState(State::WalkAndAttack);
    } else if (!moveInProgress) {
      ChangeState(State::ChamberPatrolIdle);
    }
  }
}

}  // namespace grubbin
