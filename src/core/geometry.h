#pragma once

#include <limits>
#include <string>

#include "engine/base/math.h"
#include "engine/physics/physics.h"

namespace grubbin {

namespace Raycast2DUtils {

/// Segments against upright rectangles. Places on a segment run from 0 at its beginning to 1 at its end.
struct Raycast2DLineRect {
  static constexpr float kMiss = std::numeric_limits<float>::infinity();

  struct LineRectResult {
    bool HaveHit() const { return t_entry != kMiss; }
    std::string ToString() const;

    float t_entry = kMiss;
    float t_exit = kMiss;
  };

  static LineRectResult RaycastLineRect(Vec2 begin, Vec2 end, const Rect& rect);

  /// Where the segment from `p` along `d` crosses the edge or the other segment, or `kMiss`.
  static float RayToHoriz(Vec2 p, Vec2 d, float x, float y, float width);
  static float RayToVert(Vec2 p, Vec2 d, float x, float y, float height);
  static float RayToRay(Vec2 p, Vec2 d, Vec2 q, Vec2 e);
};

}  // namespace Raycast2DUtils

namespace Globals {

enum class RaycastWithWidhtType { AllRaycastShouldHit, OneRaycastIsEnough, OnlyMainRaycast };

inline const RaycastHit badHit;

/// Tests whether a body can pass, with a ray down the middle and one along each side; the widths are radii.
/// A hit counts when `layerMaskToHitWithSuccess` is 0 or holds its layer.
RaycastHit RaycastWithWidth(Vec2 start, Vec2 direction, float distance, float widthStart, float widthEnd,
                            LayerMask layerMask, LayerMask layerMaskToHitWithSuccess = 0,
                            RaycastWithWidhtType type = RaycastWithWidhtType::AllRaycastShouldHit);

}  // namespace Globals
}  // namespace grubbin
