/*
 * Hurts whoever stands within the radius on every third visible update, and hides the patch once
 * its death has played out.
 */
#include "chamber_objects/hazards/thorns.h"

#include "engine/resources/fields.h"

namespace grubbin {

void TileObject_Thorns::Describe(Fields& fields) {
  TileObject::Describe(fields);
  fields("attackMinusHP", attackMinusHP);
  fields("attackMinusHPForPlayer", attackMinusHPForPlayer);
  fields("radius", radius);
}

void TileObject_Thorns::OnAwakeAndRegisterDelegates() {
  onUpdateVisibleOnly.Add(this, &TileObject_Thorns::Prick);
  // Burnt thorns come back burnt; a stored death alone would leave them standing.
  onGenerated.Add(this, [this] {
    if (dead) Kill(nullptr, kStoredDeath);
  });
}

void TileObject_Thorns::Prick() {
  constexpr int kFramesBetweenPricks = 3;
  // The count goes up first, so the thorns prick on updates 3, 6, 9 and so on.
  if (++framesCounter_ % kFramesBetweenPricks != 0 || dead) return;
  Globals::IsStandAround(this, GetPosition(), radius, kAllCreatures)
      .HurtOnStanding(attackMinusHPForPlayer, attackMinusHP, "", this);
}

Sequence TileObject_Thorns::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  // The base sequence must finish first, or its death would play on a hidden patch.
  co_await TileObject::PlayDeadSequence(perpetrator, options);
  SetVisible(false);
}

}  // namespace grubbin
