/*
 * Carries out the orders given to a poop and keeps its health, speed and looks. An accepted order
 * puts the target in `enemyTarget`, registers the poop with that target and enters `MoveToAttack`,
 * whose handler walks to whatever `enemyTarget` holds. `CancelAttack` undoes these steps and asks
 * for a place in the formation again. State changes that may come after death go through
 * `ChangeStateIfAlive`, so that `dead` stays final.
 */
#include "hero/poop.h"

#include "core/animation_framework.h"
#include "enemies/enemy.h"
#include "enemies/health_bar.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "hero/effects.h"
#include "hero/formation.h"
#include "hero/player.h"
#include "hero/upgrades.h"
#include "interface/selection_marker.h"
#include "world/tile.h"
#include "world/tile_object_animations.h"
#include "world/tile_object_interface.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

constexpr float kCommandSoundInterval = 1;
// One value serves all poops. It starts an interval below zero, so that a command at time 0 is
// heard: 0 - (-1) is 1, which is not under the interval.
PerRun<float> lastSoundCommandPlayedTimestamp{-kCommandSoundInterval};

void ShowMarker(TileObject& object, SelectionMarker::Type type) {
  if (object.selectionMarker) object.selectionMarker->ShowUnderTileObjectWith(type);
}

}  // namespace

void Poop::Describe(Fields& fields) {
  StateMachineTileObject::Describe(fields);
  fields("moveSpeed", moveSpeed);
  fields("attackMinusHP", attackMinusHP);
  fields("attackInterval", attackInterval);
  fields("canAttackFlying", canAttackFlying);
  fields("shootingDistance", shootingDistance);
  fields("poopIcon", poopIcon);
  fields("poopbookIllustration", poopbookIllustration);
  fields("poopButtonImage", poopButtonImage);
  fields("bloodColor", bloodColor);
  fields("basePoop", basePoop);
  fields("afterUpgradePoop", afterUpgradePoop);
  fields("poopSummonedAndNotInFormation", poopSummonedAndNotInFormation);
  fields("sortPriority", sortPriority);
  fields("deathAnimationName", deathAnimationName);
  fields("deathParticlesName", deathParticlesName);
  fields("deathParticlesColor", deathParticlesColor);
}

// A kind that overrides `OnAwakeAndRegisterDelegates` has to call this itself, or
// `OnGeneratedDelegate` is not registered and cannot choose the entrance state.
void Poop::OnPoopAwake() {
  Initialize();
  onStopUse.Add(this, &Poop::StopMove);
  onGenerated.Add(this, &Poop::OnGeneratedDelegate);
}

void Poop::OnGeneratedDelegate() {
  // No two of a squad look or hop quite alike.
  constexpr float kVariety = 0.1f;
  constexpr float kDarkest = 0.8f;
  SetScale(Vec2(Random::Range(1 - kVariety, 1 + kVariety)));
  animationFramework->skeleton->SetEnabled(true);
  // Each channel is drawn on its own between 0.8 and 1, so the hue shifts a little along with the
  // brightness.
  SetMyColor({Random::Range(kDarkest, 1.0f), Random::Range(kDarkest, 1.0f), Random::Range(kDarkest, 1.0f), 1});
  animationFramework->SetTimeScale(Random::Range(1 - kVariety, 1 + kVariety));
  ChangeState(summoned ? State::Summoned : State::Comes);
}

// The upgrade's value is the limit itself and not an addition to `Formation::unitsMax`: a value of
// 3 allows three.
int Poop::GetMaxNumber() const {
  const std::string_view upgrade = GetUpgradeMaxNumberId();
  return upgrade.empty() ? Formation::unitsMax : WholeUpgradeValue(upgrade);
}

// The upgrade adds to the poop's own speed before the factors apply: 1 + 0.5 on ground of 0.5,
// with a base factor of 1, gives 0.75. Fliers, and poops without a parent tile, take the ground as
// 1.
float Poop::GetTileObjectSpeed() {
  const float ground = !isFlying && tileParent ? tileParent->tileSpeedModificator : 1;
  const float ownSpeed = moveSpeed + UpgradeValue(GetUpgradeExtraSpeedId());
  return ownSpeed * TileObject::GetTileObjectSpeed() * ground;
}

// The order methods below do not look at the state themselves, so whether the poop is free is for
// their caller to ask here.
bool Poop::CanAttack(Ref<TileObject> target) {
  return GetState().IsOneOf(State::FollowingPlayer, State::CooldownAfterAttacking) &&
         (!target || target->CanSendPoopOnMe(this));
}

// An order for the enemy it already has is refused, so repeating a command does not restart the
// approach.
bool Poop::AttackEnemy(Ref<Enemy> enemy) {
  if (!enemy->IsEnable() || Player::Instance()->myPoops.empty() || enemyTarget.GetEnemy() == enemy) return false;
  enemyTarget.SetEnemy(enemy);
  ShowMarker(*enemy, SelectionMarker::Type::Enemy);
  GoForTarget(*enemy);
  return true;
}

// While its target is a tile object, an order for any tile object is refused, even for a different
// one.
bool Poop::AttackTileObject(Ref<TileObject> tileObject) {
  if (!tileObject || !tileObject->IsEnable() || Player::Instance()->myPoops.empty()) return false;
  if (!tileObject->CanSendPoopOnMe(this) || tileObject->IsMaxPoopsSent() || enemyTarget.IsTileObject()) return false;
  enemyTarget.SetTileObject(tileObject);
  ShowMarker(*tileObject, SelectionMarker::Type::TileObjectDestruct);
  GoForTarget(*tileObject);
  return true;
}

// `enemyTarget` has to be set before this call, as `MoveToAttack_Enter` takes its destination from
// there.
void Poop::GoForTarget(TileObject& target) {
  target.AddPoopAttacking(this);
  ShowMarker(*this, SelectionMarker::Type::PoopSentToAttack);
  ChangeState(State::MoveToAttack, false);
}

void Poop::CancelAttack(bool showMarker, bool withCooldown) {
  // Kept in a local, because the poop must still be taken off the target's list and `Clear`
  // empties `enemyTarget`.
  const Ref<TileObject> target = enemyTarget.GetAnyTileObject();
  if (!target || !IsPoopAttacking()) return;
  target->RemovePoopAttacking(this);
  enemyTarget.Clear();
  attackAnimations->StopAttackingAnimation();
  StopMove();
  ChangeStateIfAlive(withCooldown ? State::CooldownAfterAttacking : State::FollowingPlayer);
  // After a change to the cooldown the poop is not following yet, and `SetTargetPointTransform`
  // would turn it away. `CooldownAfterAttacking_Update` asks for the place again once the pause is
  // over.
  Player::Instance()->MoveMyPoopToFormationPoint(this);
  if (showMarker) ShowMarker(*this, SelectionMarker::Type::PoopSentToAttack);
}

void Poop::SetTargetPointTransform(Ref<Node> slot, State changeStateTo) {
  // Keeps a reshuffle of the formation from calling back a poop that is attacking, scared or still
  // arriving.
  if (GetState() != State::FollowingPlayer) return;
  TileObjectMove(slot);
  ChangeState(changeStateTo);
}

void Poop::SetScared(Ref<Enemy> byEnemy) {
  scaredByEnemy = byEnemy;
  ChangeStateIfAlive(State::Scared);
}

void Poop::ChangeStateIfAlive(State state) {
  if (!dead) ChangeState(state);
}

void Poop::PlayCommandSound() {
  if (Time::Now() - *lastSoundCommandPlayedTimestamp < kCommandSoundInterval) return;
  PlaySound("command");
  *lastSoundCommandPlayedTimestamp = Time::Now();
}

bool Poop::IsPoopAttacking() const { return GetState().IsOneOf(State::MoveToAttack, State::Attacking); }

// The qualified call skips any override in a kind, so the result depends on the two attacking
// states alone.
float Poop::GetAttackTimestamp() const { return Poop::IsPoopAttacking() ? attackTimestamp_ : kNotAttacking; }

bool Poop::IsAttackPossible(const GameplayTarget& gameplayTarget, bool toThePoint) const {
  const Ref<Node> target = enemyTarget.GetTargetAsSceneObject();
  // With no target nothing counts as out of reach. `OnAttackEvent` then leaves the state as it is,
  // and `Attacking_Update` ends the attack.
  if (!target) return true;
  const Ref<Enemy> enemy = gameplayTarget.GetEnemy();
  const float aroundTarget = enemyTarget.GetDistanceAroundTarget(enemy && enemy->ignoreTargetDistanceWhenAttacking);
  // With 0.3 around the poop, a shooting distance of 2, 0.5 around the target and a threshold of
  // 0.1, the reach is 2.9, or 2.6 to the point. It is measured from where throws start.
  const float reach = (toThePoint ? 0 : distanceAroundMe) + shootingDistance + aroundTarget + GetStopThreshold();
  return Distance(target->Position(), Vec2(GetThrowStartPosition())) <= reach;
}

// `enemyTarget` stays filled here, unlike in `GiveUpTarget`, and that is what makes the cooldown
// end in a new chase.
void Poop::OnAttackEvent() {
  if (!IsAttackPossible(enemyTarget, false)) ChangeStateIfAlive(State::CooldownAfterAttacking);
}

int Poop::GetStartHP() { return startHp + WholeUpgradeValue(GetUpgradeExtraHPId()); }

void Poop::HealPoop(int addValue) {
  SetCurrentHP(GetCurrentHP() + addValue);
  if (tileObjectInterface) tileObjectInterface->meshHealthBar->OnRefreshInterface();
  Start(HealSequence());
}

Sequence Poop::HealSequence() {
  healInProgress = true;
  co_await HealAuraSequence(&GetNode(), Vec2(0));
  healInProgress = false;
}

Sequence Poop::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) {
  // A hit during the aura is dropped whole, with no blood and no `OnHurt`. The flag is read only
  // at the start, so a heal that begins later does not stop a hit already under way.
  if (healInProgress) co_return;
  co_await TileObject::TileObjectHurtedBy(minusHp, perpetrator, silentMode, meta);
  SpillBlood(GetPosition(), myCircleCollider2D->Radius(), perpetrator, bloodColor);
  OnHurt(perpetrator);
}

// Waits a single frame and not for the death animation, which `Dead_Enter` plays.
Sequence Poop::PlayDeadSequence(Ref<TileObject>, DeathOptions) {
  tileObjectModificators->RemoveAllModificators();
  tileObjectModificators->UpdateIcons();
  ChangeState(State::Dead);
  co_await NextFrame();
}

}  // namespace grubbin
