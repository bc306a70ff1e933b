/*
 * Works out the world box that a node is cut to, by intersecting the bounds of the enabled clips
 * it lies within.
 */
#include "engine/render/clip_rect.h"

#include "engine/resources/fields.h"

namespace grubbin {

void ClipRect::Describe(Fields& fields) {
  fields("size", size);
  fields("offset", offset);
}

Rect ClipRect::Bounds() const { return GetNode().WorldTransform().Bounds(Rect::Around(offset, size)); }

std::optional<Rect> ClipRect::Over(const Node& node) {
  std::optional<Rect> left;
  for (const ClipRect* clip : Roster<ClipRect>::Members()) {
    if (!node.IsWithin(clip->GetNode())) continue;
    const Rect box = clip->Bounds();
    // Boxes that do not meet leave min above max, not none: 0 to 2 with 3 to 5 gives 3 to 2.
    left = left ? Rect{glm::max(left->min, box.min), glm::min(left->max, box.max)} : box;
  }
  return left;
}

}  // namespace grubbin
