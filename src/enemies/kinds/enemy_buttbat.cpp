/*
 * Raises the alert without the common path check, keeping the target already found, and lets the
 * chase gather speed.
 */
#include "enemies/kinds/enemy_buttbat.h"

#include "core/music_manager.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

constexpr float kDartTime = 0.8f;

}  // namespace

void Enemy_Buttbat::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("walkSpeedWhenStartAttacing", walkSpeedWhenStartAttacing);
}

void Enemy_Buttbat::AwareOfTarget_Enter() {
  MusicManager::Instance()->StartBattleMode();
  UpdateFlipX();
  StartAwarePause();
}

void Enemy_Buttbat::WalkAndAttack_Update() {
  startMoveTimer += GameDeltaTime();
  Enemy::WalkAndAttack_Update();
}

// After 0.4 seconds of chasing the speed is halfway between the two; from 0.8 on it stays at
// walkSpeedWhenAttacing.
float Enemy_Buttbat::GetChaseSpeed() const {
  return Lerp(walkSpeedWhenStartAttacing, walkSpeedWhenAttacing, Clamp01(startMoveTimer / kDartTime));
}

}  // namespace grubbin
