/*
 * Small shared steps for chamber objects: choosing a look, shaking, and handling the poops sent at
 * an object, which are all read from its poopsAttackingMe list.
 */
#include "chamber_objects/helpers.h"

#include "engine/base/lists.h"
#include "hero/poops/poop_firepoop.h"

namespace grubbin {

void ShowOnly(Ref<SpriteRenderer> shown, std::initializer_list<Ref<SpriteRenderer>> looks) {
  for (const Ref<SpriteRenderer>& look : looks) {
    // A null choice hides every look in the list.
    if (look) look->SetEnabled(look == shown);
  }
}

void Tremble(TileObject& object, float seconds, float amplitude) {
  constexpr float kFrequency = 60;
  constexpr int kEvenly = -1;
  object.StartThrilling(seconds, amplitude, kFrequency, kEvenly);
}

bool HasPoopStandingOn(const TileObject& object) {
  constexpr float kReach = 1;
  return !object.poopsAttackingMe.empty() &&
         Distance(object.poopsAttackingMe.front()->GetPosition(), object.GetPosition()) < kReach;
}

void SendPoopsBack(TileObject& object, bool showMarkers) {
  // The loop walks a copy, since a cancelled poop may leave the list meanwhile.
  for (const Ref<Poop>& poop : Snapshot(object.poopsAttackingMe)) poop->CancelAttack(showMarkers, false);
  // A stunned poop cannot be cancelled, and forgets its target when it comes to.
  object.poopsAttackingMe.clear();
  // Called after the clearing, so that the update finds the list empty.
  object.UpdatePoopsAttackingMe();
}

bool AcceptsFirePoop(const TileObject& object, Ref<TileObject> poop) {
  return object.canSendPoopsOnMe && object.poopsAttackingMe.empty() && poop.As<Poop_Firepoop>();
}

}  // namespace grubbin
