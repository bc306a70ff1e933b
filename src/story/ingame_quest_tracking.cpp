/*
 * Places the marker of one quest target each frame. LateUpdate first decides whether it shows at
 * all, then finds the point on the view's edge towards the target, and hands over to FloatOver for
 * a target in view or to PointFrom for one outside. Both move the same trackingPosition_, and each
 * resets the other's timer, so a change of mode begins with a glide from where the marker last
 * stood. That position is kept in world coordinates and converted only when the nodes are placed.
 */
#include "story/ingame_quest_tracking.h"

#include "core/geometry.h"
#include "core/globals.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "interface/play_state.h"
#include "saves/save_slots_manager.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

constexpr float kEdgeInset = 0.105f;
constexpr float kIconBesideArrow = 0.4f;
/// Between the marker and a piece of the HUD that it makes way for.
constexpr float kHudClearance = 0.05f;

// In view, the icon grows with the target's distance from the view's centre.
constexpr float kGrowsFrom = 5;
constexpr float kGrowsOver = 3;
constexpr float kSmallestIcon = 0.2f;
constexpr float kShrinkSpeed = 2;

constexpr float kGlideSpeed = 6;
constexpr float kArrowAcceleration = 50;
constexpr float kArrowGlideTime = 0.5f;
constexpr float kIconGlideTime = 0.9f;
constexpr float kBobFadeInTime = 0.6f;

Vec2 Glide(Vec2 from, Vec2 to, float speed) {
  return {Globals::FloatInterpolation(from.x, to.x, speed), Globals::FloatInterpolation(from.y, to.y, speed)};
}

// How far a point inside the rectangle goes along the direction to leave it.
float ExitAlong(const Rect& rect, Vec2 point, Vec2 direction) {
  // Takes the nearer of the two sides ahead. In a rectangle from (0, 0) to (4, 2), from (1, 1)
  // along (0.6, 0.8), x allows 3 / 0.6 = 5 and y 1 / 0.8 = 1.25, so the result is 1.25. An axis
  // without movement is left out, which avoids a division by zero; a zero direction would give
  // infinity.
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 2; ++axis) {
    if (direction[axis] > 0) exit = std::min(exit, (rect.max[axis] - point[axis]) / direction[axis]);
    if (direction[axis] < 0) exit = std::min(exit, (rect.min[axis] - point[axis]) / direction[axis]);
  }
  return exit;
}

// Where a renderer draws, around its node.
Rect AroundNode(const SpriteRenderer& renderer) {
  const Rect bounds = renderer.Bounds();
  const Vec2 at = renderer.GetNode().Position();
  return {bounds.min - at, bounds.max - at};
}

// With an aspect of 2, a target 3.25 straight above the centre counts as 6.5 away and gets (6.5 -
// 5) / 3 = 0.5. Results below 0.2 become 0, so the icon vanishes near the centre instead of
// shrinking to a speck.
float ScaleInView(Vec2 toCentre, float aspect) {
  const float scale = Clamp01((Length(toCentre * Vec2(1, aspect)) - kGrowsFrom) / kGrowsOver);
  return scale < kSmallestIcon ? 0 : scale;
}

}  // namespace

void IngameQuestTracking::Describe(Fields& fields) {
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("arrowSpriteRenderer", arrowSpriteRenderer);
  fields("scaleWhenInDirectionMode", scaleWhenInDirectionMode);
}

void IngameQuestTracking::OnFirstActive() {
  // The empty sprite is how LateUpdate recognises the first frame shown.
  iconSpriteRenderer->sprite = {};
  arrowSpriteRenderer->GetNode().SetLocalScale(scaleWhenInDirectionMode);
}

// LateUpdate relies on the checks made here: once this returns true, the current quest and myEntry
// are not null.
bool IngameQuestTracking::ShouldShow() const {
  const auto camera = CameraManager::DoesInstanceExist();
  const auto quest = QuestManager::GetCurrentQuest();
  if (!camera || camera->moveInProgress || !myEntry || myEntry->hidden) return false;
  if (!quest || !quest->ingameQuest || !quest->IsReadyToComplete() || !quest->trackingEnabled) return false;
  if (myEntry->tileObject && !myEntry->tileObject->poopsAttackingMe.empty()) return false;

  const auto hud = IngameInterface::Instance();
  // A scroll that is only waiting to hide no longer keeps the marker away.
  const bool scrollIsOpening = hud->questSubscreen->IsVisible() && !hud->questSubscreen->waitToHideInProgress;
  return hud->IsInterfaceVisible() && !scrollIsOpening && !IngameMap::Instance()->isVisible &&
         !SaveSlotsManager::Instance()->IsAdventureRunning();
}

void IngameQuestTracking::LateUpdate() {
  Node& icon = iconSpriteRenderer->GetNode();
  Node& arrow = arrowSpriteRenderer->GetNode();
  icon.SetActive(ShouldShow());
  if (!icon.IsActiveSelf()) {
    // Positions and timers stand still while the marker is hidden.
    arrow.SetActive(false);
    return;
  }

  const auto quest = QuestManager::GetCurrentQuest();
  // The scale carries on from the last frame for the same quest; a new quest starts again at full
  // size.
  const float oldScale = std::exchange(questOld_, quest) == quest ? icon.LocalScale().x : 1;
  const bool first = !std::exchange(iconSpriteRenderer->sprite, quest->questIcon);

  const Rect view = Camera::Main()->View();
  const Vec2 target = myEntry->GetPosition();
  const Vec2 toCentre = view.Centre() - target;
  const Vec2 inwards = Normalized(toCentre);
  const auto crossing = Raycast2DUtils::Raycast2DLineRect::RaycastLineRect(target, view.Centre(), view);
  // The hit is a fraction of the way to the centre. A target at x = 10, with the view reaching
  // from -6 to 6, is hit at 0.4, which gives 10 - 4 = 6 and, after the inset, 5.895.
  const Vec2 edge = target + toCentre * (crossing.HaveHit() ? crossing.t_entry : 0) + inwards * kEdgeInset;
  // Without this the first glide would start from the world's origin.
  if (first) trackingPosition_ = edge;

  const bool inView = glm::all(glm::lessThan(glm::abs(toCentre), view.Size() / 2.0f));
  arrow.SetActive(!inView);
  if (inView) {
    FloatOver(target + myEntry->GetOffset());
    icon.SetLocalScale(ScaleInView(toCentre, Camera::Main()->Aspect()));
  } else {
    icon.SetLocalScale(Lerp(oldScale, scaleWhenInDirectionMode, kShrinkSpeed * kFrameTime));
    PointFrom(edge, inwards);
  }
}

void IngameQuestTracking::FloatOver(Vec2 target) {
  // The bob swells from nothing over 0.6 seconds, so it does not jerk the marker as it arrives.
  const Vec2 bob = Globals::GetTutorialHandLocalPosition(1) * Clamp01(interpolationIconTimer_ / kBobFadeInTime);
  if (interpolationIcon_) {
    trackingPosition_ = Glide(trackingPosition_, target + bob, kGlideSpeed);
  } else {
    // The entry's additional offset is left out during the glide and then eased in from zero, to
    // which PointFrom resets it. Adding it at once would make the icon jump.
    additionalOffset_ = Glide(additionalOffset_, myEntry->GetAdditionalOffset(), kGlideSpeed);
    trackingPosition_ = target + additionalOffset_ + bob;
  }
  interpolationIconTimer_ += kFrameTime;
  if (interpolationIconTimer_ > kIconGlideTime) interpolationIcon_ = false;
  interpolationArrowTimer_ = 0;
  interpolationArrow_ = true;

  iconSpriteRenderer->GetNode().SetPosition(InterfacePointOver(trackingPosition_));
}

void IngameQuestTracking::PointFrom(Vec2 edge, Vec2 inwards) {
  Node& arrow = arrowSpriteRenderer->GetNode();
  // Turned before ClearOfHud measures the arrow's bounds.
  arrow.SetRotation(Degrees(AngleOf(inwards) - kPi / 2));
  const Vec2 place = ClearOfHud(edge, inwards);
  // The glide speeds up from 6 to about 31 within half a second, so little distance is left when
  // the marker locks onto its place.
  const float speed = kGlideSpeed + interpolationArrowTimer_ * kArrowAcceleration;
  trackingPosition_ = interpolationArrow_ ? Glide(trackingPosition_, place, speed) : place;
  additionalOffset_ = Vec2(0);
  interpolationArrowTimer_ += kFrameTime;
  if (interpolationArrowTimer_ > kArrowGlideTime) interpolationArrow_ = false;
  interpolationIconTimer_ = 0;
  interpolationIcon_ = true;

  arrow.SetPosition(InterfacePointOver(trackingPosition_));
  iconSpriteRenderer->GetNode().SetPosition(InterfacePointOver(trackingPosition_) + inwards * kIconBesideArrow);
}

// The marker moves on from the view's edge along the line to the target, which it still points at, until neither the
// arrow nor the icon beside it stands over a piece of the HUD.
Vec2 IngameQuestTracking::ClearOfHud(Vec2 edge, Vec2 inwards) const {
  // HUD pieces are compared in interface coordinates, hence the conversion here and back at the
  // end.
  const Vec2 start = InterfacePointOver(edge);
  const Rect icon = AroundNode(*iconSpriteRenderer);
  const Rect marker = AroundNode(*arrowSpriteRenderer)
                          .Union({icon.min + inwards * kIconBesideArrow, icon.max + inwards * kIconBesideArrow});
  const std::vector<Rect> pieces = IngameInterface::Instance()->PiecesShown();
  float along = 0;
  // Along a line, a piece once left behind is never met again.
  for (std::size_t round = 0; round <= pieces.size(); ++round) {
    bool moved = false;
    for (const Rect& piece : pieces) {
      // Widened by the marker's extents, the piece covers each position at which the marker would
      // overlap it, so testing one point is enough. A piece from 4 to 6 and a marker from -0.5 to
      // 0.5 give 3.5 to 6.5.
      const Rect blocked{piece.min - marker.max, piece.max - marker.min};
      const Vec2 at = start + inwards * along;
      if (!blocked.Contains(at)) continue;
      along += ExitAlong(blocked, at, inwards) + kHudClearance;
      // The push may have landed on a piece tested earlier in this round, so another round
      // follows.
      moved = true;
    }
    if (!moved) break;
  }
  return WorldPointUnder(start + inwards * along);
}

}  // namespace grubbin
