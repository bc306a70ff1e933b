#include "engine/render/sprite_renderer.h"

#include "engine/render/picture.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

// The corners at which a box is cut into nine, from bottom left to top right.
std::array<Vec2, 4> CutsOf(Rect box, Vec2 borderMin, Vec2 borderMax) {
  return {box.min, box.min + borderMin, box.max - borderMax, box.max};
}

Rect SliceOf(const std::array<Vec2, 4>& cuts, int column, int row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite);
  fields("flipX", flipX);
  fields("flipY", flipY);
  fields("size", size);
}

Rect SpriteRenderer::LocalBounds() const { return flipX || flipY ? Mirror().Bounds(Stretched()) : Stretched(); }

void SpriteRenderer::Emit(QuadSink& sink) const {
  if (!sprite) return;
  const Affine toWorld = GetNode().WorldTransform() * Mirror();
  if (size == Vec2(0)) {
    sink.Add(sprite, toWorld);
  } else {
    EmitSlices(sink, toWorld);
  }
}

Affine SpriteRenderer::Mirror() const { return {.x = {flipX ? -1 : 1, 0}, .y = {0, flipY ? -1 : 1}}; }

Rect SpriteRenderer::Stretched() const {
  const Rect own = sprite.Bounds();
  const auto factor = [&](int axis) {
    return size[axis] > 0 && own.Size()[axis] > 0 ? size[axis] / own.Size()[axis] : 1;
  };
  const Vec2 stretch(factor(0), factor(1));
  return {own.min * stretch, own.max * stretch};
}

void SpriteRenderer::EmitSlices(QuadSink& sink, const Affine& toWorld) const {
  const SvgFile::Hints& hints = sprite.GetPicture()->Hints();
  const Rect target = Stretched();
  // Borders shrink where the panel is too small to hold both.
  const Vec2 fit = target.Size() / glm::max(hints.borderMin + hints.borderMax, target.Size());
  const auto from = CutsOf(sprite.Bounds(), hints.borderMin, hints.borderMax);
  const auto to = CutsOf(target, hints.borderMin * fit, hints.borderMax * fit);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice = SliceOf(to, column, row);
      if (slice.Size().x > 0 && slice.Size().y > 0) sink.AddPart(sprite, SliceOf(from, column, row), slice, toWorld);
    }
  }
}

}  // namespace grubbin
