/*
 * Keeps the list of running status effects for one owner and passes damage through them. An effect
 * is created for its owner, listed, shown among the owner's icons and then started; removal ends
 * it, takes it off the list and destroys its node. Without a tile object, the hero serves as owner
 * throughout.
 */
#include "world/tile_object_modificators.h"

#include "enemies/modificator.h"
#include "enemies/modificators_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/tile_object.h"
#include "world/tile_object_interface.h"

namespace grubbin {

void TileObjectModificators::Describe(Fields& fields) { fields("modificatorsTransform", modificatorsTransform); }

void TileObjectModificators::OnCreated() {
  if (!modificatorsTransform) modificatorsTransform = &GetNode();
}

void TileObjectModificators::Update() {
  if (modificators.empty() || !Input::Pressed(Key::H)) return;
  for (const Ref<Modificator>& effect : modificators) LogInfo("============== {}", effect->Name());
}

Ref<Modificator> TileObjectModificators::AddModificatorWith(std::string_view name, float timerNotDefault) {
  if (const Ref<Modificator> running = GetModificatorWith(name)) {
    // An effect is listed at most once per id: adding it again restarts its timer, and
    // timerNotDefault plays no part.
    running->RestartTimer();
    return running;
  }

  const Ref<Modificator> effect = CreateModificatorAndStartWith(ToLower(name), timerNotDefault);
  if (!effect) return nullptr;
  effect->myTileObject = myTileObject;
  modificators.push_back(effect);
  UpdateIcons();
  // Started last, when the effect already has its owner and its place in the list and icons.
  effect->StartModificator();
  return effect;
}

Ref<Modificator> TileObjectModificators::CreateModificatorAndStartWith(std::string_view name, float timerNotDefault) {
  // The lambda is generic because a tile object and the hero are different types; both calls
  // return the same kind of reference.
  const auto createFor = [&](auto owner) {
    const Ref<Modificator> effect = ModificatorsManager::Instance()->CreateModificatorWith(owner, name);
    if (effect) effect->StartWith(owner, timerNotDefault);
    return effect;
  };
  return myTileObject ? createFor(myTileObject) : createFor(Player::Instance());
}

Ref<Modificator> TileObjectModificators::GetModificatorWith(std::string_view id) const {
  const std::string wanted = ToLower(id);
  const auto found = std::ranges::find_if(modificators, [&](const auto& effect) { return effect->GetId() == wanted; });
  return found == modificators.end() ? nullptr : *found;
}

void TileObjectModificators::RemoveModificatorWith(Ref<Modificator> modificator) {
  // Makes a second removal of the same effect do nothing, so EndModificator is not run twice for
  // it.
  if (!modificator || !Contains(modificators, modificator)) return;
  modificator->EndModificator();
  RemoveFirst(modificators, modificator);
  modificator->GetNode().Destroy();
}

void TileObjectModificators::RemoveAllModificators() {
  // Each removal shortens the list, so the loop walks a copy.
  for (const Ref<Modificator>& effect : Snapshot(modificators)) RemoveModificatorWith(effect);
}

void TileObjectModificators::RemoveModificatorsOnHeal() {
  for (const Ref<Modificator>& effect : Snapshot(modificators)) {
    if (effect->removeOnHeal) RemoveModificatorWith(effect);
  }
  UpdateIcons();
}

void TileObjectModificators::UpdateIcons() const {
  const auto icons = myTileObject ? myTileObject->tileObjectInterface : Player::Instance()->tileObjectInterface;
  if (icons) icons->UpdateModificatorsIcons(*this);
}

int TileObjectModificators::CalculateMinusHp(int minusHp) const {
  // Each effect gets the result of the one before, so the order of adding can matter: doubling and
  // then adding 1 turns 3 into 7, the reverse gives 8. With no effects the damage is unchanged.
  for (const Ref<Modificator>& effect : modificators) minusHp = effect->ModifyMinusHp(minusHp);
  return minusHp;
}

}  // namespace grubbin
