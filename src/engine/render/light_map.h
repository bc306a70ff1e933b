#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace grubbin {

/// Everything that decides how bright a place is.
struct LightSetup {
  struct Source {
    Rect bounds;
    Vec3 color;
    bool castsShadows = true;
  };

  Vec3 ambient{1, 1, 1};
  std::vector<Source> lights;
  std::vector<Rect> casters;
  /// From 0 to 1.
  float vignette = 0;
};

/// The light over a view, on a coarse grid that the painter stretches over the world. Light is soft, so a few thousand
/// cells are enough, and working them out here is far cheaper than a pass for each light on a software renderer.
class LightMap {
 public:
  /// A full channel stands for this much light: above 1, so that a lamp can brighten a picture.
  static constexpr float kRange = 2;

  void Compute(const LightSetup& setup, Rect view);

  const Image& Cells() const { return image_; }
  /// The part of the world that the cells cover, a little more than the view.
  Rect Area() const;
  /// The light in the cell at a point of the area.
  Vec3 At(Vec2 point) const;

 private:
  void LayOut(Rect view);
  void Add(const LightSetup::Source& light, std::span<const Rect> casters);
  void Finish(float vignette, Rect view);
  Vec2 CentreOf(int column, int row) const;

  Vec2 origin_{};
  float cellSize_ = 1;
  std::vector<Vec3> light_;
  Image image_;
};

}  // namespace grubbin
