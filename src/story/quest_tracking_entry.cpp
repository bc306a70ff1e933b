/*
 * Works out where a quest's marker goes from the object it tracks; without an object the answers
 * are zero, and GetPosition also logs the tag.
 */
#include "story/quest_tracking_entry.h"

#include "enemies/health_bar.h"
#include "engine/base/log.h"
#include "world/tile_object.h"
#include "world/tile_object_interface.h"

namespace grubbin {
namespace {

constexpr Vec2 kAboveHealthBar{0, 0.6f};

}  // namespace

Vec2 QuestTrackingEntry::GetPosition() const {
  if (tileObject) return tileObject->GetPosition();
  LogError("Brak helpera questu: {}", tag);
  return Vec2(0);
}

Vec2 QuestTrackingEntry::GetOffset() const { return tileObject ? tileObject->interfaceOffset : Vec2(0); }

Vec2 QuestTrackingEntry::GetAdditionalOffset() const {
  const Ref<TileObjectInterface> icons = tileObject ? tileObject->tileObjectInterface : nullptr;
  // The extra 0.6 applies only while the health bar is visible.
  return icons && icons->meshHealthBar && icons->meshHealthBar->GetVisible() ? kAboveHealthBar : Vec2(0);
}

}  // namespace grubbin
