/*
 * Lets a group of poops push a block until a timer ends, then either topples it or sends them
 * home. `OnUpdate` counts the pushers, shakes the block around `generatedPosition_` and hands the
 * result to `EndEffort`. If enough pushed, `EffortCompletedBlockerSequence` throws the block away
 * from them, crushes what it lands on and kills it. `efortCompleteInProgress_` shuts out newcomers
 * and updates from then on.
 */
#include "chamber_objects/tile_object_effort_blocker.h"

#include "chamber_objects/drop_items_settings.h"
#include "chamber_objects/helpers.h"
#include "core/globals.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "hero/poops/poop_apoop.h"
#include "interface/particles_manager.h"
#include "world/tile_object_interface.h"

namespace grubbin {
namespace {

constexpr float kQuietBetweenGroans = 0.8f;
constexpr float kJitter = 0.05f;
constexpr int kFlyingSortingOrder = 1;
constexpr int kSplinters = 20;
constexpr Vec2 kSplinterDistance{0, 1};

}  // namespace

void TileObject_EffortBlocker::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("howManyPoopsNeeded", howManyPoopsNeeded);
  fields("timeToSendPoops", timeToSendPoops);
  fields("fallHurtingRadius", fallHurtingRadius);
  fields("hurtTileObjectOnFall", hurtTileObjectOnFall);
  fields("fallDistance", fallDistance);
}

void TileObject_EffortBlocker::OnEnviromentAwake() {
  onGenerated.Add(this, &TileObject_EffortBlocker::OnGeneratedDelegate);
  onUpdateGeneric.Add(this, &TileObject_EffortBlocker::OnUpdate);
}

void TileObject_EffortBlocker::OnGeneratedDelegate() {
  // The place of rest, which all shaking starts from and returns to.
  generatedPosition_ = GetPosition() + Vec2(onStartOffset);
  maxPoopsToSend = howManyPoopsNeeded;
}

StoredKeys TileObject_EffortBlocker::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject_Enviroment::GetSerializedDictionary(tile);
  // These keys must match those read in `DeserializeFromDictionary`, or a block would come back
  // with its default values.
  keys.Write("fallDistance", fallDistance);
  keys.Write("howManyPoopsNeeded", howManyPoopsNeeded);
  return keys;
}

void TileObject_EffortBlocker::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject_Enviroment::DeserializeFromDictionary(data);
  data.Read("fallDistance", fallDistance);
  data.Read("howManyPoopsNeeded", howManyPoopsNeeded);
}

bool TileObject_EffortBlocker::CanSendPoopOnMe(Ref<TileObject> poop) {
  return canSendPoopsOnMe && poop && poop->myPoop && poop->myPoop->basePoop.As<Poop_APoop>();
}

void TileObject_EffortBlocker::AddPoopAttacking(Ref<Poop> poop) {
  // Once it topples, a newcomer is not even put on the list of attackers.
  if (efortCompleteInProgress_) return;
  TileObject::AddPoopAttacking(poop);
  tileObjectInterface->SetEffortIconsShowFrame();
  effortTimer_ = timeToSendPoops;
}

void TileObject_EffortBlocker::RemovePoopAttacking(Ref<Poop> poop) {
  TileObject::RemovePoopAttacking(poop);
  if (poopsAttackingMe.empty()) tileObjectInterface->SetEffortIconsHide();
}

void TileObject_EffortBlocker::PlayEffortSound(Ref<Poop> poop) {
  // The quiet time starts again with every request, even a silent one. Pushes at 0, 0.5 and 1
  // second give a single groan, at 0; one at 2 seconds groans again, as more than 0.8 have passed
  // since the last.
  if (std::exchange(soundEffortCooldown_, kQuietBetweenGroans) < 0) poop->PlaySound("effort2");
}

void TileObject_EffortBlocker::OnUpdate() {
  if (efortCompleteInProgress_) return;
  soundEffortCooldown_ -= kFrameTime;
  int pushing = 0;
  for (int i = 0; i < Count(poopsAttackingMe); ++i) {
    const AnyState state = poopsAttackingMe[i]->GetState();
    // As long as one poop is still on its way, the timer stays full. The time to push therefore
    // counts from the last arrival.
    if (state == Poop::State::MoveToAttack) effortTimer_ = timeToSendPoops;
    if (state != Poop::State::Attacking) continue;
    tileObjectInterface->SetEffortIconFill(i);
    ++pushing;
  }
  UpdateEffortThrilling();
  // The number must match exactly when the time is up. The test for more than 0 keeps a block that
  // needs none from toppling by itself.
  if (CountDown(effortTimer_, GameDeltaTime())) EndEffort(pushing > 0 && pushing == howManyPoopsNeeded);
}

void TileObject_EffortBlocker::UpdateEffortThrilling() {
  // Starting from the place of rest each frame keeps the shakes from adding up, so the block is
  // never more than `kJitter` off. With no icon filled it goes back to rest.
  Vec2 position = generatedPosition_;
  if (tileObjectInterface->IsAnyEffortFilled()) {
    const float jitter = Random::Range(-kJitter, kJitter);
    position += DirectionOf(Random::Range(0.0f, kTwoPi)) * jitter;
  }
  if (position != GetPosition()) SetPosition(position);
}

void TileObject_EffortBlocker::EndEffort(bool topples) {
  // The order matters: the direction is measured from the block's position, so the shake is undone
  // first, and from the list of pushers, so it is read before they are sent back.
  SetPosition(generatedPosition_);
  const Vec2 fall = topples ? FallAwayFromPushers() : Vec2(0);
  SendPoopsBack(*this, false);
  tileObjectInterface->SetEffortIconsHide();
  if (topples) Start(EffortCompletedBlockerSequence(fall));
}

Vec2 TileObject_EffortBlocker::FallAwayFromPushers() const {
  Vec2 push(0);
  // Each pusher adds the vector from itself to the block. Two standing at (-1, 0) and (-1, 0.2)
  // from it give (2, -0.2), a push to the right, and aligned to that side the fall is (2.56, 0).
  for (const Ref<Poop>& poop : poopsAttackingMe) push += GetPosition() - poop->GetPosition();
  return Normalized(Globals::GetAlignedDirection(push, false)) * fallDistance;
}

Sequence TileObject_EffortBlocker::EffortCompletedBlockerSequence(Vec2 direction) {
  // Must be set before the flight. Otherwise `OnUpdate` would put the block back at
  // `generatedPosition_` every frame.
  efortCompleteInProgress_ = true;
  SetEnable(false);
  SetBlocking(false);
  PlaySound("gatebreak_start");
  // Raised for the flight only, and set back to 0 on landing.
  GetSpriteRenderer()->sortingOrder = kFlyingSortingOrder;
  co_await DropItemsSettings::ArcSequence(this, GetPosition(), GetNode().Position3() + Vec3(direction, 0),
                                          [this] { UpdateSortZ(); });

  GetSpriteRenderer()->sortingOrder = 0;
  UpdateTileParent(nullptr, true);
  Crush();
  while (IsSoundPlaying("gatebreak_crush")) co_await NextFrame();
  // Waits for the crushing sound, which the death would cut off. Until then the block is
  // invisible, but still exists.
  Kill();
}

void TileObject_EffortBlocker::Crush() {
  PlaySound("gatebreak_crush");
  ShowLeftovers(false);
  for (int i = 0; i < kSplinters; ++i) {
    ParticlesManager::Instance()->CreateParticleInTheRadius("Particles/Denominator", GetNode().Position3(),
                                                            kSplinterDistance, Color::Grey(0.5f));
  }
  // The player's share of the damage is 0, so only the others within the radius lose
  // `hurtTileObjectOnFall`.
  Globals::IsStandAround(this, GetPosition(), fallHurtingRadius,
                         {.lookForEnemies = true, .lookForTileObjectsThatCanBeHurted = true})
      .HurtOnStanding(0, hurtTileObjectOnFall, "", this);
  SetVisible(false);
}

}  // namespace grubbin
