#pragma once

#include <memory>

#include "engine/render/image.h"

namespace grubbin {

enum class TextureFilter { Smooth, Point };

/// Pixels made at run time, to be shown through a Sprite. A texture never changes: make a new one instead. It needs
/// no window, reaches the graphics card when first drawn, and is freed with its last handle.
class Texture {
 public:
  Texture() = default;
  explicit Texture(Image image, TextureFilter filter = TextureFilter::Smooth)
      : image_(std::make_shared<const Image>(std::move(image))), filter_(filter) {}

  explicit operator bool() const { return image_ != nullptr; }
  int Width() const { return image_ ? image_->Width() : 0; }
  int Height() const { return image_ ? image_->Height() : 0; }
  TextureFilter Filter() const { return filter_; }
  /// Null for an empty texture.
  const std::shared_ptr<const Image>& Pixels() const { return image_; }

 private:
  std::shared_ptr<const Image> image_;
  TextureFilter filter_ = TextureFilter::Smooth;
};

}  // namespace grubbin
