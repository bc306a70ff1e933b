#pragma once

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace grubbin {

/// The largest upright rectangle of an image whose pixels are all fully opaque, in whole pixels from the bottom left,
/// the maximum excluded. Empty (min equal to max) when no pixel is opaque.
struct PixelRect {
  Vec2i min{0};
  Vec2i max{0};
  bool operator==(const PixelRect&) const = default;
};
PixelRect LargestOpaqueRect(const Image& image);

/// The part of that rectangle, in the image's own texture coordinates from 0 to 1, within which a filtered sample reads
/// only opaque pixels, with half a pixel to spare. None when it is too small for that.
std::optional<Rect> OpaqueSamples(const Image& image);

}  // namespace grubbin
