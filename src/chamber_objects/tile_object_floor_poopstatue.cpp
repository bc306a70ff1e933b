/*
 * Keeps a door statue's light, blocking and sprite in line with its dead flag. Generation and
 * death both end in UpdateState, which adds the shake and the sound only when the door opens
 * during play.
 */
#include "chamber_objects/tile_object_floor_poopstatue.h"

#include "chamber_objects/helpers.h"
#include "engine/resources/fields.h"

namespace grubbin {

void TileObject_FloorPoopstatue::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("connectedButtonsId", connectedButtonsId);
  fields("withCameraMove", withCameraMove);
  fields("openSpriteRenderer", openSpriteRenderer);
  fields("closedSpriteRenderer", closedSpriteRenderer);
}

void TileObject_FloorPoopstatue::OnAwakeAndRegisterDelegates() {
  // Stands in for the base setup, which is not called. A stored death therefore needs no Kill
  // here, since UpdateState reads the flag itself.
  onGenerated.Add(this, [this] { UpdateState(true); });
}

StoredKeys TileObject_FloorPoopstatue::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject_Enviroment::GetSerializedDictionary(tile);
  keys.Write("connectedButtonsId", connectedButtonsId);
  keys.Write("withCameraMove", withCameraMove);
  return keys;
}

void TileObject_FloorPoopstatue::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject_Enviroment::DeserializeFromDictionary(data);
  data.Read("connectedButtonsId", connectedButtonsId);
  data.Read("withCameraMove", withCameraMove);
}

Sequence TileObject_FloorPoopstatue::PlayDeadSequence(Ref<TileObject>, DeathOptions options) {
  // The exchange lets only the first death through, so a second one can't replay the opening.
  if (!std::exchange(dead, true)) UpdateState(options.generated);
  co_return;
}

void TileObject_FloorPoopstatue::UpdateState(bool onGeneration) {
  constexpr float kLightFadeTime = 0.6f;
  // A statue generated dead is not opening: its light goes out in 0 seconds instead of 0.6, and
  // the function returns before the effects.
  const bool opening = dead && !onGeneration;
  SetLightVisible(!dead, opening ? kLightFadeTime : 0);
  SetBlocking(!dead);
  ShowOnly(dead ? openSpriteRenderer : closedSpriteRenderer, {openSpriteRenderer, closedSpriteRenderer});
  if (!opening) return;
  StartThrillingOnHurt();
  PlaySound("open");
}

}  // namespace grubbin
