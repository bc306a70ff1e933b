/*
 * Draws a sprite as one quad at its own size, or as up to nine slices once either part of `size`
 * is set. LocalBounds and Emit both build on Stretched and Mirror, so a change to either moves the
 * reported box and the drawn picture together.
 */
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
  // The mirror is applied first, in the node's own space, so it flips about the pivot however the
  // node is turned.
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
    // An axis with no size set, or a picture with no extent along it, keeps factor 1, which also
    // avoids dividing by zero.
    return size[axis] > 0 && own.Size()[axis] > 0 ? size[axis] / own.Size()[axis] : 1;
  };
  const Vec2 stretch(factor(0), factor(1));
  // Scaling both edges keeps the pivot's fraction: from -1 to 3 at a size of 8 becomes -2 to 6.
  return {own.min * stretch, own.max * stretch};
}

void SpriteRenderer::EmitSlices(QuadSink& sink, const Affine& toWorld) const {
  // Emit has already returned for an empty sprite, so the picture is not null here.
  const SvgFile::Hints& hints = sprite.GetPicture()->Hints();
  const Rect target = Stretched();
  // Borders shrink where the panel is too small to hold both.
  const Vec2 fit = target.Size() / glm::max(hints.borderMin + hints.borderMax, target.Size());
  const auto from = CutsOf(sprite.Bounds(), hints.borderMin, hints.borderMax);
  // Borders of 1 and 1 in a panel 1 wide give a fit of 0.5: each side gets 0.5 and the middle
  // column, left with no width, is skipped below.
  const auto to = CutsOf(target, hints.borderMin * fit, hints.borderMax * fit);
  // The middle is read from a texel further in, or stretching it would smear the border's colour across it.
  const Vec2 texel = glm::min(Vec2(1 / (sink.Density() * hints.density)), (from[2] - from[1]) / 2.0f);
  // Only the span between the second and third cuts is used. A side without a border gets no
  // inset, as the minimum is then 0.
  const auto middle = CutsOf({from[1], from[2]}, glm::min(texel, hints.borderMin), glm::min(texel, hints.borderMax));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice = SliceOf(to, column, row);
      if (slice.Size().x <= 0 || slice.Size().y <= 0) continue;
      // Each axis picks its cuts separately: the bottom edge's slice is inset across but keeps the
      // full height of its border.
      const Rect across = SliceOf(column == 1 ? middle : from, column, row);
      const Rect upward = SliceOf(row == 1 ? middle : from, column, row);
      sink.AddPart(sprite, {{across.min.x, upward.min.y}, {across.max.x, upward.max.y}}, slice, toWorld);
    }
  }
}

}  // namespace grubbin
