/*
 * Puts a named point on the world's list of helpers as soon as it awakes, and stores its name and
 * offset with the chamber.
 */
#include "chamber_objects/tile_object_helper.h"

#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {

void TileObject_Helper::Describe(Fields& fields) {
  TileObject::Describe(fields);
  fields("helperName", helperName);
}

void TileObject_Helper::OnAwakeAndRegisterDelegates() { World::Instance()->helpersOnTheMap.emplace_back(this); }

StoredKeys TileObject_Helper::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject::GetSerializedDictionary(tile);
  keys.Write("helperName", helperName);
  // The offset is kept as two separate numbers, and on reading, a missing one leaves that axis as
  // it was.
  keys.Write("interfaceOffsetX", interfaceOffset.x);
  keys.Write("interfaceOffsetY", interfaceOffset.y);
  return keys;
}

void TileObject_Helper::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject::DeserializeFromDictionary(data);
  data.Read("helperName", helperName);
  data.Read("interfaceOffsetX", interfaceOffset.x);
  data.Read("interfaceOffsetY", interfaceOffset.y);
}

}  // namespace grubbin
