#include "engine/render/quad_list.h"

#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/scene/node.h"

namespace grubbin {
namespace {

// The corners that two tiles share come out of different sums, and the rounding errors would now and then open a crack
// between them. Snapping to a grid far finer than a pixel makes them equal.
constexpr float kSnapsPerUnit = 1000;
// In units; keeps the line of an empty or full fill clear of a picture's margin.
constexpr float kFillClearance = 1;

float FillLineOf(const Renderer& renderer) {
  const Rect bounds = renderer.Bounds();
  if (renderer.progress <= 0) return bounds.min.y - kFillClearance;
  if (renderer.progress >= 1) return bounds.max.y + kFillClearance;
  return glm::mix(bounds.min.y, bounds.max.y, renderer.progress);
}

}  // namespace

void QuadList::Begin(Rect view, float zoom, bool lit, std::optional<float> pixelsPerUnit) {
  view_ = view;
  zoom_ = zoom;
  lit_ = lit;
  pixelsPerUnit_ = pixelsPerUnit;
  vertices_.clear();
  runs_.clear();
}

void QuadList::Append(const Renderer& renderer) {
  renderer_ = &renderer;
  state_.shading = {
      .lit = lit_ && !renderer.unlit && !renderer.additive && renderer.GetNode().Layer() != kInterfaceLayer,
      .effects = renderer.hurted > 0 || renderer.progress < 1};
  state_.clip = ClipRect::Over(renderer.GetNode());
  if (state_.shading.effects) fillLine_ = FillLineOf(renderer);
  renderer.Emit(*this);
}

void QuadList::Add(const Sprite& sprite, const Affine& toWorld, Color tint) {
  if (const auto placed = Place(sprite, toWorld, tint)) AddQuad(*placed, placed->uv, placed->area, toWorld, tint);
}

void QuadList::AddPart(const Sprite& sprite, Rect part, Rect target, const Affine& toWorld, Color tint) {
  const auto placed = Place(sprite, toWorld, tint);
  if (!placed) return;
  const auto toUv = [&](Vec2 point) {
    return glm::mix(placed->uv.min, placed->uv.max, (point - placed->area.min) / placed->area.Size());
  };
  AddQuad(*placed, {toUv(part.min), toUv(part.max)}, target, toWorld, tint);
}

std::optional<PictureCache::Placement> QuadList::Place(const Sprite& sprite, const Affine& toWorld, Color tint) {
  if (!sprite || tint.a <= 0 || !(glm::length(toWorld.x) * glm::length(toWorld.y) > 0)) return std::nullopt;
  const bool onPixels = pixelsPerUnit_ && renderer_->ShowsStill() && PictureCache::MayLieOnPixels(toWorld);
  const auto grid = onPixels ? PictureCache::Grid::Pixels : PictureCache::Grid::Free;
  return pictures_.Place(sprite.GetPicture(), ShownScale(toWorld) * zoom_, grid);
}

// A copy at the screen's own density is only as sharp as the world's finer one where its texels meet the pixels.
Vec2 QuadList::Snapped(Vec2 point, PictureCache::Grid grid) const {
  if (grid == PictureCache::Grid::Pixels)
    return view_.min + glm::round((point - view_.min) * *pixelsPerUnit_) / *pixelsPerUnit_;
  return glm::round(point * kSnapsPerUnit) / kSnapsPerUnit;
}

void QuadList::AddQuad(const PictureCache::Placement& placed, Rect uv, Rect target, const Affine& toWorld, Color tint) {
  state_.texture = placed.texture;
  if (runs_.empty() || runs_.back().state != state_) runs_.push_back({state_, static_cast<int>(vertices_.size() / 4)});
  ++runs_.back().quadCount;

  Image::Pixel color = Premultiplied(renderer_->Tint() * tint);
  // Premultiplied colour without alpha hides nothing of what is behind it.
  if (renderer_->additive) color.a = 0;
  const float hurted = Clamp01(renderer_->hurted);
  const Vec2 centre = view_.Centre();
  const Vec2 toView = 2.0f / view_.Size();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = Snapped(toWorld.Point(glm::mix(target.min, target.max, corner)), placed.grid);
    vertices_.push_back(
        {(point - centre) * toView, glm::mix(uv.min, uv.max, corner), color, hurted, fillLine_ - point.y});
  }
}

}  // namespace grubbin
