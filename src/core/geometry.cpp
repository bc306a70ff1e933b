/*
 * Intersects segments with upright rectangles and casts rays for bodies that have a width. The
 * rectangle test sorts both ends into sectors around the rectangle, rejects what lies beyond one
 * edge, and tests only the edges facing each end. The wide cast sends up to three physics rays and
 * picks one result according to the requested type.
 */
#include "core/geometry.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/node.h"

namespace grubbin {

namespace Raycast2DUtils {
namespace {

using LineRect = Raycast2DLineRect;

/// Per axis: -1 below the rectangle, 1 above it, 0 within it or on its edge.
using Sector = Vec2i;

Sector SectorOf(Vec2 p, const Rect& rect) {
  return {(p.x > rect.max.x) - (p.x < rect.min.x), (p.y > rect.max.y) - (p.y < rect.min.y)};
}

/// Where the segment crosses one of the edges that face the sector.
float SideTest(Vec2 begin, Vec2 direction, const Rect& rect, Sector sector, float insideValue) {
  // An end inside the rectangle crosses nothing on its side, so the caller's value stands: 0 for
  // the beginning, 1 for the end.
  if (sector == Sector(0, 0)) return insideValue;
  const float edgeX = sector.x > 0 ? rect.max.x : rect.min.x;
  const float edgeY = sector.y > 0 ? rect.max.y : rect.min.y;
  const float across =
      sector.y != 0 ? LineRect::RayToHoriz(begin, direction, rect.min.x, edgeY, rect.Size().x) : LineRect::kMiss;
  // In a corner sector two edges face the end, and the vertical one is tried only after the
  // horizontal one missed. With sector.x at 0 neither vertical edge faces the end, so edgeX must
  // not be used.
  if (across != LineRect::kMiss || sector.x == 0) return across;
  return LineRect::RayToVert(begin, direction, edgeX, rect.min.y, rect.Size().y);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::string LineRect::LineRectResult::ToString() const {
  return fmt::format("t_entry={0}, t_exit={1}", t_entry, t_exit);
}

LineRect::LineRectResult LineRect::RaycastLineRect(Vec2 begin, Vec2 end, const Rect& rect) {
  const Sector from = SectorOf(begin, rect);
  const Sector to = SectorOf(end, rect);
  const bool beyondOneEdge = (from.x != 0 && from.x == to.x) || (from.y != 0 && from.y == to.y);
  if (beyondOneEdge) return {};
  // For a rectangle from (0, 0) to (2, 2), the segment from (-1, 1) to (3, 1) enters the left edge
  // at 0.25 and leaves the right one at 0.75.
  return {SideTest(begin, end - begin, rect, from, 0), SideTest(begin, end - begin, rect, to, 1)};
}

float LineRect::RayToHoriz(Vec2 p, Vec2 d, float x, float y, float width) { return RayToRay(p, d, {x, y}, {width, 0}); }

float LineRect::RayToVert(Vec2 p, Vec2 d, float x, float y, float height) {
  return RayToRay(p, d, {x, y}, {0, height});
}

float LineRect::RayToRay(Vec2 p, Vec2 d, Vec2 q, Vec2 e) {
  // Solves p + t * d = q + s * e; crossing both sides with e or d removes one unknown. Zero means
  // parallel or without length, and counts as a miss even when the lines overlap. For p (0, 0), d
  // (4, 0), q (2, -1), e (0, 2) it is 8, giving t = 0.5 and s = 0.5.
  const float denominator = Cross(d, e);
  if (denominator == 0) return kMiss;
  const float t = Cross(q - p, e) / denominator;
  const float s = Cross(q - p, d) / denominator;
  return t >= 0 && t <= 1 && s >= 0 && s <= 1 ? t : kMiss;
}

}  // namespace Raycast2DUtils

RaycastHit Globals::RaycastWithWidth(Vec2 start, Vec2 direction, float distance, float widthStart, float widthEnd,
                                     LayerMask layerMask, LayerMask layerMaskToHitWithSuccess,
                                     RaycastWithWidhtType type) {
  constexpr float kClearance = 0.001f;
  const Vec2 forward = Normalized(direction);
  const Vec2 left{-forward.y, forward.x};
  // Starts just beyond the body's own radius. With distance 10 along x and radii 1 and 2, the
  // middle ray runs from 1.001 to 8 and a side ray from (1.001, 1) to (8, 2), so unequal radii
  // make the sides slant.
  const Vec2 from = start + forward * (widthStart + kClearance);
  const Vec2 to = start + forward * (distance - widthEnd);

  const auto cast = [&](float side) {
    const Vec2 origin = from + left * side * widthStart;
    return Physics::Raycast(origin, to + left * side * widthEnd - origin, distance, layerMask);
  };
  const auto counts = [layerMaskToHitWithSuccess](const RaycastHit& hit) {
    return hit &&
           (layerMaskToHitWithSuccess == 0 || (layerMaskToHitWithSuccess & MaskOf(hit.collider->GetNode().Layer())));
  };

  const RaycastHit main = cast(0);
  if (type == RaycastWithWidhtType::OnlyMainRaycast) return counts(main) ? main : badHit;

  RaycastHit nearest;
  for (const RaycastHit& hit : {main, cast(1), cast(-1)}) {
    if (!counts(hit)) continue;
    // Takes the first counting hit in the order middle, left, right, which need not be the
    // nearest.
    if (type == RaycastWithWidhtType::OneRaycastIsEnough) return hit;
    if (!nearest || hit.distance < nearest.distance) nearest = hit;
  }
  // With AllRaycastShouldHit one counting ray is enough to yield a hit. If none counts, the middle
  // ray's result is returned as it is, and may be a hit on a layer that was not asked for.
  return nearest || type == RaycastWithWidhtType::OneRaycastIsEnough ? nearest : main;
}

}  // namespace grubbin
