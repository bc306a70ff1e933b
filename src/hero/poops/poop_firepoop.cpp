/*
 * Shoots a fan of three bullets at each strike, from a pool made on waking, and sets victims
 * burning if the upgrade allows it.
 */
#include "hero/poops/poop_firepoop.h"

#include "enemies/bullet.h"
#include "engine/resources/fields.h"
#include "hero/upgrades.h"
#include "world/tile_object_modificators.h"

namespace grubbin {

void Poop_Firepoop::Describe(Fields& fields) {
  RangedPoop::Describe(fields);
  fields("fireBulletTemplate", fireBulletTemplate);
  fields("fireAngleSpread", fireAngleSpread);
}

void Poop_Firepoop::OnAwakeAndRegisterDelegates() {
  // This override replaces the base hook, so the common setup has to be called here.
  OnPoopAwake();
  CreateBulletsPool(fireBulletTemplate);
}

void Poop_Firepoop::Attacking_Enter() {
  Poop::Attacking_Enter();
  StartWorkOrLunges();
}

void Poop_Firepoop::Strike() {
  if (dead || !enemyTarget.GetAnyTileObject()) return;
  // With a spread of 10 the shots leave at -10, 0 and 10 degrees.
  for (const int side : {-1, 0, 1}) Shoot(fireAngleSpread * side);
}

void Poop_Firepoop::OnHit(TileObject& victim) {
  if (victim.tileObjectModificators && UpgradeValue("FirepoopBurning") > 0) {
    victim.tileObjectModificators->AddModificatorWith("Burning");
  }
}

}  // namespace grubbin
