/*
 * Carries a timed effect from binding to removal. StartWith sets one owner, clears the other and
 * loads the timer, and has to come before Update, which reaches the list through the owner.
 * StartModificator applies speed and colour under the effect's id, and EndModificator takes them
 * off by the same id. Where the code branches on `myTileObject`, a null one means that the hero is
 * the owner.
 */
#include "enemies/modificator.h"

#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

constexpr Color kAfflictedHero{0, 1, 0, 1};

}  // namespace

void Modificator::Describe(Fields& fields) {
  fields("icon", icon);
  fields("durationTime", durationTime);
  fields("speedMultiplier", speedMultiplier);
  fields("colorizeObject", colorizeObject);
  fields("multiplyValue", multiplyValue);
  fields("removeOnHeal", removeOnHeal);
}

void Modificator::StartWith(Ref<TileObject> owner, float timerNotDefault) {
  myTileObject = owner;
  myPlayer = nullptr;
  SetParameters(timerNotDefault);
}

void Modificator::StartWith(Ref<Player> owner, float timerNotDefault) {
  myTileObject = nullptr;
  myPlayer = owner;
  SetParameters(timerNotDefault);
}

void Modificator::SetParameters(float timerNotDefault) {
  id = Name();
  // With a duration of 10, a time of 0 gives 10, 4 gives 4, and `kEndless` is kept as it is.
  timer = timerNotDefault != 0 ? timerNotDefault : durationTime;
}

const std::string& Modificator::GetId() {
  // An effect that has not been bound yet, such as a template, has no id, so it is filled in on
  // demand.
  if (id.empty()) id = Name();
  return id;
}

bool Modificator::IsOwnerDead() const {
  return (myTileObject && myTileObject->dead) || (myPlayer && myPlayer->playerDead);
}

bool Modificator::IsActive() const { return !IsOwnerDead() && (timer > 0 || timer == kEndless); }

Ref<TileObjectModificators> Modificator::OwnersList() const {
  return myTileObject ? myTileObject->tileObjectModificators : myPlayer->tileObjectModificators;
}

void Modificator::Update() {
  // One that was ended early still exists until the end of that frame.
  if (!Contains(OwnersList()->modificators, Ref(this))) return;
  // An endless timer must not be counted down: the first step would make it differ from
  // `kEndless`, and IsActive would take it for expired.
  if (timer != kEndless) timer -= Player::Instance()->GetDeltaTime();
  // A dead owner also makes IsActive false, so the removal and OnTimeOutModificator follow in this
  // same update.
  if (IsOwnerDead()) OnDeadModificator();
  if (IsActive()) {
    UpdateModificator();
    return;
  }
  RemoveThisModificator();
  OnTimeOutModificator();
}

void Modificator::RemoveThisModificator() {
  const Ref<TileObjectModificators> list = OwnersList();
  list->RemoveModificatorWith(this);
  list->UpdateIcons();
}

void Modificator::StartModificator() {
  const bool changesSpeed = speedMultiplier != kNoSpeedChange;
  const bool tints = colorizeObject != kWhite;
  if (myTileObject) {
    if (changesSpeed) myTileObject->SetSpeedMultiplier(id, speedMultiplier);
    if (tints) myTileObject->AddColorMultiplier(id, colorizeObject);
  } else {
    if (changesSpeed) PlayerUserInterface::Instance()->SetSpeedMultiplier(id, speedMultiplier);
    // The hero gets this fixed colour; `colorizeObject` only decides whether he is tinted at all.
    if (tints) myPlayer->AddColor(id, kAfflictedHero);
  }
}

void Modificator::EndModificator() {
  if (myTileObject) {
    // Unlike the start, the removal is unconditional, so an id that was never added can be passed
    // here.
    myTileObject->RemoveSpeedMultiplier(id);
    myTileObject->RemoveColorMultiplier(id);
  } else {
    PlayerUserInterface::Instance()->RemoveSpeedMultiplier(id);
    myPlayer->RemoveColor(id);
  }
}

}  // namespace grubbin
