#include "engine/render/image.h"

#include <cairo.h>

#include <cstring>

namespace grubbin {

Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<std::size_t>(width_) * height_) {}

Image Image::FromCairo(const unsigned char* data, int width, int height, int stride) {
  Image image(width, height);
  Pixel* pixel = image.pixels_.data();
  for (std::ptrdiff_t row = height - 1; row >= 0; --row) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t argb = 0;
      std::memcpy(&argb, data + row * stride + x * sizeof argb, sizeof argb);
      const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
      *pixel++ = {byte(16), byte(8), byte(0), byte(24)};
    }
  }
  return image;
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
  if (pixels_.empty()) return larger;
  for (int y = 0; y < larger.height_; ++y) {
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
