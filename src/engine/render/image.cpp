/*
 * Holds premultiplied RGBA pixels row by row from the bottom up, and converts them to and from
 * Cairo, whose ARGB32 words run from the top down. DrawWithCairo converts in place, while SavePng
 * builds a converted copy and leaves the image alone. Single pixels and row spans are found
 * through IndexOf, which throws for a coordinate outside the image.
 */
#include "engine/render/image.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace grubbin {

Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<std::size_t>(width_) * height_) {}

void Image::DrawWithCairo(const std::function<void(cairo_t*)>& draw) {
  const int stride = width_ * static_cast<int>(sizeof(Pixel));
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32, width_,
                                          height_, stride),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  // Cairo takes shortcuts on a surface that it knows to be clear, as one of its own starts; without them a few edge
  // pixels would come out one step different.
  cairo_set_operator(cairo.get(), CAIRO_OPERATOR_CLEAR);
  cairo_paint(cairo.get());
  cairo_set_operator(cairo.get(), CAIRO_OPERATOR_OVER);
  draw(cairo.get());
  // Cairo may hold back drawing until the flush, so the raw pixels can only be read after it.
  cairo_surface_flush(surface.get());

  // Cairo packs a pixel into one native-endian word with alpha on top: 0x80402010 becomes r 0x40,
  // g 0x20, b 0x10, a 0x80. Both sides are premultiplied, so the values stay as they are.
  for (Pixel& pixel : pixels_) {
    std::uint32_t argb = 0;
    std::memcpy(&argb, &pixel, sizeof argb);
    const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    pixel = {byte(16), byte(8), byte(0), byte(24)};
  }
  // Cairo's top row comes first, and ours is the bottom one.
  const auto rowStart = [this](int row) { return pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_; };
  // Half the rows suffice: of 5, rows 0 and 4 and then 1 and 3 trade places, and row 2 stays.
  for (int row = 0; row < height_ / 2; ++row)
    std::swap_ranges(rowStart(row), rowStart(row + 1), rowStart(height_ - 1 - row));
}

void Image::SetPixel(int x, int y, Color color) { pixels_[IndexOf(x, y)] = Premultiplied(color); }

Color Image::GetPixel(int x, int y) const {
  const Pixel pixel = pixels_[IndexOf(x, y)];
  if (pixel.a == 0) return {0, 0, 0, 0};
  const float alpha = pixel.a;
  return {pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255};
}

Image Image::Extruded() const {
  Image larger(width_ + 2, height_ + 2);
  // Without pixels there is no edge to repeat, and IndexOf has no valid position to give.
  if (pixels_.empty()) return larger;
  for (int y = 0; y < larger.height_; ++y) {
    // For a height of 2, rows 0 to 3 of the copy read rows 0, 0, 1 and 1. The end pixels are
    // repeated in those rows too, which fills the corners.
    const auto from = Pixels().subspan(IndexOf(0, std::clamp(y - 1, 0, height_ - 1)), width_);
    const auto to = larger.Pixels().subspan(larger.IndexOf(0, y), larger.width_);
    std::ranges::copy(from, to.begin() + 1);
    to.front() = from.front();
    to.back() = from.back();
  }
  return larger;
}

void Image::SavePng(const std::filesystem::path& file) const {
  std::vector<std::uint32_t> argb;
  argb.reserve(pixels_.size());
  for (int y = height_ - 1; y >= 0; --y) {
    for (const Pixel pixel : Pixels().subspan(IndexOf(0, y), width_)) {
      argb.push_back(std::uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * sizeof(Pixel));
  // A surface that could not be created reports its error here too, so one check covers both
  // steps.
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), cairo_status_to_string(status)));
  }
}

std::size_t Image::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range(fmt::format("Pixel ({}, {}) lies outside an image of {} x {}", x, y, width_, height_));
  }
  return static_cast<std::size_t>(y) * width_ + x;
}

}  // namespace grubbin
