#pragma once

#include <atomic>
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
      : image_(Counted(std::move(image))), filter_(filter) {}

  /// The bytes of pixels that the textures of the process hold in memory.
  static std::size_t LiveBytes() { return liveBytes_; }

  explicit operator bool() const { return image_ != nullptr; }
  int Width() const { return image_ ? image_->Width() : 0; }
  int Height() const { return image_ ? image_->Height() : 0; }
  TextureFilter Filter() const { return filter_; }
  /// Null for an empty texture.
  const std::shared_ptr<const Image>& Pixels() const { return image_; }

 private:
  struct CountedImage {
    explicit CountedImage(Image pixels) : image(std::move(pixels)) { liveBytes_ += image.Pixels().size_bytes(); }
    CountedImage(const CountedImage&) = delete;
    CountedImage& operator=(const CountedImage&) = delete;
    ~CountedImage() { liveBytes_ -= image.Pixels().size_bytes(); }
    Image image;
  };

  static std::shared_ptr<const Image> Counted(Image image) {
    auto counted = std::make_shared<const CountedImage>(std::move(image));
    return {counted, &counted->image};
  }

  static inline std::atomic<std::size_t> liveBytes_ = 0;

  std::shared_ptr<const Image> image_;
  TextureFilter filter_ = TextureFilter::Smooth;
};

}  // namespace grubbin
