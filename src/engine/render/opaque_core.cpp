#include "engine/render/opaque_core.h"

#include <vector>

namespace grubbin {
namespace {

constexpr std::uint8_t kOpaque = 255;
// A linear sample reads the pixels within half a pixel, and another half keeps rounding on the safe side.
constexpr float kMargin = 1;

}  // namespace

// Row by row, the opaque run that ends in each column is a bar; the largest rectangle under the bars of a row is found
// with a stack of rising bars.
PixelRect LargestOpaqueRect(const Image& image) {
  const int width = image.Width();
  const std::span<const Image::Pixel> pixels = image.Pixels();
  std::vector<int> heights(width + 1, 0);
  std::vector<int> rising;
  PixelRect best;
  long bestArea = 0;
  for (int row = 0; row < image.Height(); ++row) {
    for (int column = 0; column < width; ++column) {
      heights[column] = pixels[static_cast<std::size_t>(row) * width + column].a == kOpaque ? heights[column] + 1 : 0;
    }
    rising.clear();
    // The bar of height 0 past the last column empties the stack.
    for (int column = 0; column <= width; ++column) {
      while (!rising.empty() && heights[rising.back()] >= heights[column]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (const long area = static_cast<long>(height) * (column - left); area > bestArea) {
          bestArea = area;
          best = {{left, row + 1 - height}, {column, row + 1}};
        }
      }
      rising.push_back(column);
    }
  }
  return best;
}

std::optional<Rect> OpaqueSamples(const Image& image) {
  const PixelRect core = LargestOpaqueRect(image);
  const Vec2 size(image.Width(), image.Height());
  const Rect inner{(Vec2(core.min) + kMargin) / size, (Vec2(core.max) - kMargin) / size};
  if (!(inner.min.x < inner.max.x && inner.min.y < inner.max.y)) return std::nullopt;
  return inner;
}

}  // namespace grubbin
