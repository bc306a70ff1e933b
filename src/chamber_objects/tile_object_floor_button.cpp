/*
 * Supplies the parts of a DoorSwitch that are special to a button in the floor: what holds it
 * down, which sprite it shows and which other switches are of its kind. UpdateState derives both
 * the sprite and the enabled state from the flags, so it can be called at any time.
 */
#include "chamber_objects/tile_object_floor_button.h"

#include "chamber_objects/helpers.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {

void TileObject_FloorButton::Describe(Fields& fields) {
  DoorSwitch::Describe(fields);
  fields("autoSendBackPoopsEnabled", autoSendBackPoopsEnabled);
  fields("buttonOnSpriteRenderer", buttonOnSpriteRenderer);
  fields("buttonOffSpriteRenderer", buttonOffSpriteRenderer);
}

StoredKeys TileObject_FloorButton::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = DoorSwitch::GetSerializedDictionary(tile);
  keys.Write("autoSendBackPoopsEnabled", autoSendBackPoopsEnabled);
  return keys;
}

void TileObject_FloorButton::DeserializeFromDictionary(const StoredKeys& data) {
  DoorSwitch::DeserializeFromDictionary(data);
  // A record without this key turns the option on, whatever the template says.
  autoSendBackPoopsEnabled = data.ReadOr("autoSendBackPoopsEnabled", true);
}

std::vector<Ref<DoorSwitch>> TileObject_FloorButton::AllOfMyKind() const {
  const auto& buttons = World::Instance()->buttonsObjects;
  return {buttons.begin(), buttons.end()};
}

bool TileObject_FloorButton::IsHeldDown() const { return HasPoopStandingOn(*this); }

void TileObject_FloorButton::UpdateState() {
  // A dead button keeps the pressed look, even with nothing on it.
  ShowOnly(pressedDown || dead ? buttonOnSpriteRenderer : buttonOffSpriteRenderer,
           {buttonOnSpriteRenderer, buttonOffSpriteRenderer});
  // One that lies hidden under a statue stays out of play.
  SetEnable(!dead && isVisible);
}

void TileObject_FloorButton::SetVisible(bool visible, bool visibleOnScreen) {
  DoorSwitch::SetVisible(visible, visibleOnScreen);
  meshSceneObject->SetActive(visible);
}

Sequence TileObject_FloorButton::PlayDeadSequence(Ref<TileObject>, DeathOptions) {
  canSendPoopsOnMe = false;
  // Keeps a later UpdateState from enabling the button again.
  dead = true;
  SetEnable(false);
  co_await NextFrame();
}

}  // namespace grubbin
