#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace grubbin {

class TileObject;

/// One target of the current quest. A marker may outlive the quest's list, so entries are shared.
struct QuestTrackingEntry {
  Vec2 GetPosition() const;
  /// How far above the target its marker floats,
  Vec2 GetOffset() const;
  /// and how much higher while a health bar is in the way.
  Vec2 GetAdditionalOffset() const;

  const std::string& GetTag() const { return tag; }
  Ref<TileObject> GetTileObject() const { return tileObject; }
  bool IsVisibleOnlyWhenIsOutsideTheScreen() const { return visibleOnlyWhenIsOutsideTheScreen; }
  bool IsHidden() const { return hidden; }
  void SetHidden(bool hide) { hidden = hide; }

  /// For the log.
  std::string tag;
  Ref<TileObject> tileObject;
  bool visibleOnlyWhenIsOutsideTheScreen = false;
  bool hidden = false;
};

}  // namespace grubbin
