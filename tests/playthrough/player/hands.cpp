/*
 * Chooses between mouse and pad when the game starts, and works out what both need to know before
 * they act. For commands it looks for a point in the object's click collider that is in the open
 * view and that the game itself resolves to that object. For purchases it finds the fold that must
 * be opened before the upgrade can be chosen.
 */
#include "playthrough/player/hands.h"

#include "economy/upgrade_buttons.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/host/launch.h"
#include "engine/physics/collider.h"
#include "hero/player_user_interface.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

/// The part of the screen that lies under no button.
const Rect kOpenView{{190, 140}, {1060, 640}};

}  // namespace

std::unique_ptr<Hands> Hands::For(Playtest& game) {
  return Launch::Current().pad ? PadHandsFor(game) : MouseHandsFor(game);
}

bool Hands::CanAimAt(Ref<TileObject> object) { return AimPoint(object).has_value(); }

std::optional<Vec2> Hands::AimPoint(Ref<TileObject> object) {
  if (!object || !object->GetClickCollider()) return std::nullopt;
  const Rect area = object->GetClickCollider()->Bounds();
  // The centre comes first, then points 0.3 of the size away from it, for when something covers
  // the middle. On an area 2 wide and 1 high the last one lies 0.6 to the right.
  for (const Vec2 offset : {Vec2(0), Vec2(0, -0.3f), Vec2(0, 0.3f), Vec2(-0.3f, 0), Vec2(0.3f, 0)}) {
    const Vec2 point = area.Centre() + offset * (area.max - area.min);
    if (kOpenView.Contains(Playtest::PixelOf(point)) && PlayerUserInterface::GetActiveTileObject(point) == object) {
      return point;
    }
  }
  return std::nullopt;
}

Ref<IngameButton> Hands::ClosedTabOf(Ref<UpgradeSlot> upgrade) {
  for (const Ref<UpgradeFold>& tab : UpgradeShopScreen::Instance()->folds) {
    // An upgrade in the active fold gives none, and so does one that is in no fold.
    if (!tab->IsActiveFold() && Contains(tab->slotsInFold, upgrade)) return tab;
  }
  return {};
}

}  // namespace grubbin
