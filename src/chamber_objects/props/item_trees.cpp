/*
 * Switches a plant between a full and a bare state. A blow that leaves no hit points sends it to
 * Regeneration, where a timer runs down and leads back to Idle, and entering Idle restores it.
 * Generating the chamber leads to Idle as well, whatever is left on the timer.
 */
#include "chamber_objects/props/item_trees.h"

#include "chamber_objects/helpers.h"
#include "core/globals.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"

namespace grubbin {

void TileObject_ItemTree::Describe(Fields& fields) {
  StateMachineTileObject::Describe(fields);
  fields("timeToRegenerationRange", timeToRegenerationRange);
  fields("spriteFullTree", spriteFullTree);
  fields("spriteEmptyTree", spriteEmptyTree);
}

void TileObject_ItemTree::OnAwakeAndRegisterDelegates() {
  Initialize();
  onGenerated.Add(this, [this] { ChangeState(State::Idle); });
}

Sequence TileObject_ItemTree::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode,
                                                 std::string meta) {
  // The hit points are read only once the base sequence is through with the blow.
  co_await TileObject::TileObjectHurtedBy(minusHp, perpetrator, silentMode, meta);
  if (GetCurrentHP() <= 0) ChangeState(State::Regeneration);
}

Sequence TileObject_ItemTree::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  constexpr float kHarvestDelay = 0.2f;
  co_await Seconds(kHarvestDelay);
  co_await TileObject::PlayDeadSequence(perpetrator, options);
}

// Undoes what a harvest changed; `withAnimation` decides only about the squash.
void TileObject_ItemTree::Regenerate(bool withAnimation) {
  canSendPoopsOnMe = true;
  dead = false;
  ResetCurrentHP();
  SetEnable(true);
  if (withAnimation) StartSquashing();
}

void TileObject_ItemTree::Idle_Enter() {
  GetSpriteRenderer()->sprite = spriteFullTree;
  Regenerate(true);
}

void TileObject_ItemTree::Regeneration_Enter() {
  // The bare plant no longer counts as dead, yet CanSendPoopOnMe still refuses it, as it asks for
  // Idle.
  dead = false;
  GetSpriteRenderer()->sprite = spriteEmptyTree;
  // The default range of 300 to 600 seconds makes five to ten minutes.
  timer_ = Globals::RandomFromTheRange(timeToRegenerationRange);
}

void TileObject_ItemTree::Regeneration_Update() {
  if (CountDown(timer_, kFrameTime)) ChangeState(State::Idle);
}

void TileObject_ItemTree::Dead_Enter() { GetSpriteRenderer()->sprite = spriteEmptyTree; }

}  // namespace grubbin
