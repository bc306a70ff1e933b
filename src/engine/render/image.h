#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

// Cairo's own declaration, so that this header needs none of its others.
using cairo_t = struct _cairo;

namespace grubbin {

/// Pixels in memory. Like everything else in the game, (0, 0) is the bottom-left corner and y goes up.
class Image {
 public:
  /// Colour is premultiplied by alpha, so that filtering leaves no dark fringes.
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  Image() = default;
  /// Starts transparent.
  Image(int width, int height);
  /// Lets Cairo draw straight into the pixels, in its own format and order, which then become the image's: so a large
  /// picture is never held twice.
  void DrawWithCairo(const std::function<void(cairo_t*)>& draw);

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// These two take and give ordinary colours, not premultiplied ones.
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;

  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  /// A copy that is one pixel larger on each side, with the outermost pixels repeated.
  Image Extruded() const;

  /// Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  std::size_t IndexOf(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

/// A colour channel from 0 to 1 as a byte; what lies outside that range is clamped.
inline std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>((channel > 0 ? std::min(channel, 1.0f) : 0.0f) * 255 + 0.5f);
}

inline Image::Pixel Premultiplied(Color color) {
  const float alpha = Clamp01(color.a);
  const auto channel = [alpha](float value) { return ToByte(std::min(value, 1.0f) * alpha); };
  return {channel(color.r), channel(color.g), channel(color.b), ToByte(alpha)};
}

}  // namespace grubbin
