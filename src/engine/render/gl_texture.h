#pragma once

#include "engine/render/texture.h"

namespace grubbin {

/// A texture on the graphics card. Its context must be current whenever it is used or destroyed.
class GlTexture {
 public:
  static constexpr std::size_t kBytesPerTexel = 4;

  /// The pixels start undefined.
  GlTexture(int width, int height, TextureFilter filter = TextureFilter::Smooth);
  explicit GlTexture(const Image& image, TextureFilter filter = TextureFilter::Smooth);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  /// The widest and highest texture that the driver of the current context takes.
  static int LargestSide();

  void Write(const Image& image, int x = 0, int y = 0);

  unsigned Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::size_t Bytes() const { return static_cast<std::size_t>(width_) * height_ * kBytesPerTexel; }

 private:
  unsigned id_ = 0;
  int width_;
  int height_;
};

}  // namespace grubbin
