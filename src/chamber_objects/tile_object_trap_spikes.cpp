/*
 * Runs a floor trap as a circle of three states: Waiting looks for a victim, Delay shows the
 * warning, and Hurting strikes and then returns to Waiting. With the default times a full round
 * after a step takes about 1 + 0.1 + 3 = 4.1 seconds.
 */
#include "chamber_objects/tile_object_trap_spikes.h"

#include "chamber_objects/helpers.h"
#include "core/globals.h"
#include "enemies/enemy_buttcrawler_boss.h"
#include "enemies/enemy_buttdalf_boss_tongue.h"
#include "engine/resources/fields.h"

namespace grubbin {

void TileObject_TrapSpikes::Describe(Fields& fields) {
  StateMachineTileObject::Describe(fields);
  fields("attackMinusHP", attackMinusHP);
  fields("attackMinusHPForPlayer", attackMinusHPForPlayer);
  fields("hurtingDelay", hurtingDelay);
  fields("hurtingTime", hurtingTime);
  fields("radius", radius);
  fields("hiddenSprite", hiddenSprite);
  fields("preparingSprite", preparingSprite);
  fields("hurtingSprite", hurtingSprite);
}

void TileObject_TrapSpikes::OnAwakeAndRegisterDelegates() {
  // Must come before the first ChangeState, which waits until the trap is generated.
  Initialize();
  onGenerated.Add(this, [this] { ChangeState(State::Waiting); });
}

bool TileObject_TrapSpikes::CanHurtTileObject(Ref<TileObject> target) {
  if (target.As<Enemy_ButtdalfBossTongue>() || target.As<Enemy_ButtcrawlerBoss>()) return false;
  return TileObject::CanHurtTileObject(target);
}

void TileObject_TrapSpikes::Waiting_Enter() {
  StartThrillingOnHurt();
  GetSpriteRenderer()->sprite = hiddenSprite;
}

void TileObject_TrapSpikes::Waiting_Update() {
  if (!isVisibleOnScreen) return;
  Globals::AreaQuery query = kAllCreatures;
  query.enemiesStandsOnIdle = false;
  const auto found = Globals::IsStandAround(this, GetPosition(), radius, query);
  // Enemies that the trap can't hurt don't set it off, so the two bosses excluded above can stand
  // on it without triggering it.
  const auto canHurt = [this](const Ref<Enemy>& enemy) { return CanHurtTileObject(enemy); };
  if (found.isPlayerStand || found.isPoopStand || std::ranges::any_of(found.enemies, canHurt))
    ChangeState(State::Delay);
}

// Whoever set off the trap is not remembered. The victims are looked up again at the strike, so
// leaving in time avoids it.
Sequence TileObject_TrapSpikes::Delay_Enter() {
  GetSpriteRenderer()->sprite = preparingSprite;
  co_await Globals::WaitForGameplaySeconds(this, hurtingDelay);
  ChangeState(State::Hurting);
}

Sequence TileObject_TrapSpikes::Hurting_Enter() {
  constexpr float kSoundLead = 0.1f;
  PlaySound("on");
  co_await Seconds(kSoundLead);
  GetSpriteRenderer()->sprite = hurtingSprite;
  StartThrillingOnHurt();
  // The only hit of the round. For the rest of hurtingTime the spikes stay out, but stepping on
  // them does nothing.
  Globals::IsStandAround(this, GetPosition(), radius, kEverybody)
      .HurtOnStanding(attackMinusHPForPlayer, attackMinusHP, "", this);
  co_await Globals::WaitForGameplaySeconds(this, hurtingTime);
  ChangeState(State::Waiting);
}

}  // namespace grubbin
