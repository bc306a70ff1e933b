/*
 * Answers a touch with either the world map or a conversation, and stores the text key with the
 * chamber.
 */
#include "chamber_objects/tile_object_plate.h"

#include "core/input_manager.h"
#include "engine/resources/fields.h"
#include "interface/world_map_screen.h"
#include "world/world.h"

namespace grubbin {

void TileObject_Plate::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("textKey", textKey);
  fields("showWorldMap", showWorldMap);
}

void TileObject_Plate::OnTouchAction() {
  // The map takes precedence: a plate with this set never uses its textKey.
  if (showWorldMap) {
    WorldMapScreen::Instance()->Show(InputManager::IsPad());
  } else {
    World::Instance()->StartConversation(textKey, this);
  }
}

StoredKeys TileObject_Plate::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject_Enviroment::GetSerializedDictionary(tile);
  // Of the two options only the text is written; showWorldMap is set through Describe.
  keys.Write("textKey", textKey);
  return keys;
}

void TileObject_Plate::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject_Enviroment::DeserializeFromDictionary(data);
  data.Read("textKey", textKey);
}

}  // namespace grubbin
