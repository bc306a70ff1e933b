#include "engine/render/light_map.h"

#include "engine/render/shadow_fan.h"

namespace grubbin {
namespace {

constexpr float kCellSize = 0.16f;
// A view that would need more cells than this along a side gets larger ones.
constexpr float kMaxCells = 512;

// What is left of the light in the corners under a full vignette: the edges sink into night blue, not black.
constexpr Vec3 kVignetteTint(0.2f, 0.24f, 0.6f);
// Distances from the centre, where the middle of an edge is at 1.
constexpr float kVignetteStart = 0.35f;
constexpr float kVignetteFull = 1.5f;

// How far above daylight many lights together can go.
constexpr float kHeadroom = 0.7f;
static_assert(1 + kHeadroom <= LightMap::kRange);

// The distance is squared, and 1 at the light's rim.
float Falloff(float squaredDistance) { return (1 - squaredDistance) * (1 - squaredDistance); }

// Lights that overlap would burn a picture out, so what exceeds plain daylight counts less and less.
float Compress(float light) {
  const float excess = light - 1;
  return excess <= 0 ? light : 1 + kHeadroom * excess / (kHeadroom + excess);
}

}  // namespace

void LightMap::Compute(const LightSetup& setup, Rect view) {
  LayOut(view);
  light_.assign(image_.Pixels().size(), setup.ambient);
  for (const LightSetup::Source& light : setup.lights) {
    Add(light, light.castsShadows ? std::span(setup.casters) : std::span<const Rect>());
  }
  Finish(setup.vignette, view);
}

// The grid is fixed to the world, so that shadows do not crawl as the camera moves.
void LightMap::LayOut(Rect view) {
  const Vec2 size = view.Size();
  cellSize_ = std::max(kCellSize, std::max(size.x, size.y) / kMaxCells);
  origin_ = (glm::floor(view.min / cellSize_) - 1.0f) * cellSize_;
  const Vec2i cells(glm::round(size / cellSize_) + 4.0f);
  if (cells.x != image_.Width() || cells.y != image_.Height()) image_ = Image(cells.x, cells.y);
}

void LightMap::Add(const LightSetup::Source& light, std::span<const Rect> casters) {
  const Vec2 centre = light.bounds.Centre();
  const Vec2 radii = light.bounds.max - centre;
  if (!(radii.x > 0 && radii.y > 0)) return;

  const ShadowFan shadows(centre, std::max(radii.x, radii.y), casters);
  const Vec2 cells(image_.Width(), image_.Height());
  const Vec2i first(glm::clamp((light.bounds.min - origin_) / cellSize_, Vec2(0), cells));
  const Vec2i end(glm::clamp((light.bounds.max - origin_) / cellSize_ + 1.0f, Vec2(0), cells));
  const Vec2 toRim = 1.0f / radii;
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Vec2 offset = CentreOf(column, row) - centre;
      const float squaredDistance = glm::dot(offset * toRim, offset * toRim);
      if (squaredDistance >= 1) continue;
      light_[row * image_.Width() + column] += light.color * (Falloff(squaredDistance) * shadows.Visibility(offset));
    }
  }
}

void LightMap::Finish(float vignette, Rect view) {
  const Vec2 centre = view.Centre();
  const Vec2 toEdge = 1.0f / (view.max - centre);
  const std::span<Image::Pixel> pixels = image_.Pixels();
  for (int row = 0; row < image_.Height(); ++row) {
    for (int column = 0; column < image_.Width(); ++column) {
      const int cell = row * image_.Width() + column;
      const float distance = glm::length((CentreOf(column, row) - centre) * toEdge);
      const float darkness = vignette * glm::smoothstep(kVignetteStart, kVignetteFull, distance);
      const Vec3 shade = glm::mix(Vec3(1), kVignetteTint, darkness) / kRange;
      const auto channel = [&](int i) { return ToByte(Compress(light_[cell][i]) * shade[i]); };
      pixels[cell] = {channel(0), channel(1), channel(2), 255};
    }
  }
}

Vec2 LightMap::CentreOf(int column, int row) const { return origin_ + (Vec2(column, row) + 0.5f) * cellSize_; }

Rect LightMap::Area() const { return {origin_, origin_ + Vec2(image_.Width(), image_.Height()) * cellSize_}; }

Vec3 LightMap::At(Vec2 point) const {
  const Vec2i cell((point - origin_) / cellSize_);
  const Color color = image_.GetPixel(cell.x, cell.y);
  return Vec3(color.r, color.g, color.b) * kRange;
}

}  // namespace grubbin
