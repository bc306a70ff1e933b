#include "enemies/effects/modificator_kinds.h"

#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "core/animation_framework.h"
#include "enemies/bosses/enemy_boss_cyclop.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// In tiles, so that the hero does not pick the item up again at once.
constexpr int kLostItemDistance = 2;

}  // namespace

void ModificatorPoisoned::Describe(Fields& fields) {
  Modificator::Describe(fields);
  fields("timePerPoisonWave", timePerPoisonWave);
  fields("onWaveMinusHp", onWaveMinusHp);
  fields("onWaveMinusHpPlayer", onWaveMinusHpPlayer);
  fields("onWaveDropItem", onWaveDropItem);
}

bool ModificatorPoisoned::CanBeAdded(Ref<TileObject> to) { return !to->isFlying && !to.As<Enemy_BossCyclop>(); }

void ModificatorPoisoned::StartModificator() {
  Modificator::StartModificator();
  poisonTimer = 0;
  if (myPlayer) myPlayer->animationFramework->StartAnimation("mouth_poisoned", false);
  HurtHero();
}

void ModificatorPoisoned::UpdateModificator() {
  poisonTimer += Player::Instance()->GetDeltaTime();
  if (poisonTimer < timePerPoisonWave) return;
  poisonTimer = 0;
  // On the owner: cut short with the effect, say by a heal, it would leave the body lit and a lethal wave undying.
  if (myTileObject && onWaveMinusHp > 0) myTileObject->Hurt(onWaveMinusHp);
  if (myPlayer && onWaveDropItem) DropOneItem();
}

void ModificatorPoisoned::EndModificator() {
  Modificator::EndModificator();
  if (myPlayer) myPlayer->animationFramework->StartAnimation("mouth_default", false);
}

void ModificatorPoisoned::HurtHero() {
  if (myPlayer && onWaveMinusHpPlayer > 0) myPlayer->GetHurt(onWaveMinusHpPlayer);
}

void ModificatorPoisoned::DropOneItem() {
  ItemIds droppable;
  for (const auto& [itemId, count] : Player::GetCollectedItems()) {
    const Ref<Item> item = World::Instance()->GetTemplateWithId<Item>(itemId);
    if (count > 0 && item && item->dropType != Item::DropType::Story) droppable.push_back(itemId);
  }
  // A busy dropper would refuse, and off the grid the item may find no place: either way it would be gone for good.
  if (droppable.empty() || myPlayer->itemsDropper->IsDroppingInProgress() || !myPlayer->playerTileParent) return;
  const std::string lost = Random::Pick(droppable);
  myPlayer->itemsDropper->DropItems({.itemIds = ItemIds{lost}, .minDistance = kLostItemDistance});
  Player::ConsumeItem(lost, 1, true);
}

void ModificatorPower::Describe(Fields& fields) {
  Modificator::Describe(fields);
  fields("attakMultiplier", attakMultiplier);
}

bool ModificatorSlow::CanBeAdded(Ref<TileObject> to) { return to->isMoving; }

void ModificatorStunned::StartModificator() {
  if (myPlayer) {
    myPlayer->StartStunned();
  } else if (myTileObject->myEnemy) {
    myTileObject->myEnemy->ChangeState(Enemy::State::Frozen);
  } else if (myTileObject->myPoop) {
    myTileObject->myPoop->ChangeState(Poop::State::Stunned);
  }
}

void ModificatorStunned::EndModificator() {
  if (myPlayer) {
    myPlayer->StopStunned();
  } else if (myTileObject->myEnemy) {
    myTileObject->myEnemy->ChangeState(Enemy::State::ChamberPatrolIdle);
  } else if (myTileObject->myPoop && myTileObject->myPoop->GetState() != Poop::State::Dead) {
    // A poop that died stunned stays down.
    myTileObject->myPoop->ChangeState(Poop::State::FollowingPlayer);
  }
}

void ModificatorTapeworm::OnDeadModificator() {
  if (myTileObject) World::Instance()->CreateTileObjectIngame(myTileObject->GetPosition(), "Enemies/BonecrawlerEgg");
}

}  // namespace grubbin
