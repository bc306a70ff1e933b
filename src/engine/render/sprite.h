#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace grubbin {

class Data;
class Picture;

inline constexpr float kArtPixelsPerUnit = 100;

/// How much larger than at scale 1 a picture shown through `toWorld` is, along its more stretched axis.
float ShownScale(const Affine& toWorld);

/// A handle to a picture; cheap to copy and to compare, and usable as an authored field. The default one is "no
/// picture": it draws nothing and has empty bounds. Nothing here needs a window. See docs/drawing.md for the art side.
class Sprite {
 public:
  Sprite() = default;
  /// "items/carrot" is Art/items/carrot.svg and "items/food#carrot" one element of a file; "" is no picture.
  /// An unknown name is reported as a problem and gives no picture.
  explicit Sprite(std::string_view name);
  /// The pivot is a fraction of the texture's size, from its bottom-left corner.
  explicit Sprite(Texture texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kArtPixelsPerUnit);

  static Sprite FromData(const Data& data);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Empty for no picture and for a texture.
  const std::string& Name() const;
  /// In units, around the pivot.
  Rect Bounds() const;
  Vec2 Size() const;

  /// Has the picture made ready with the next drawn frame, so that its first appearance causes no stall.
  void Preload() const;
  /// The same for showing it through `toWorld`, which may want a copy of another size.
  void Preload(const Affine& toWorld) const;
  /// A drawing's bounds, stretched over an image of this size. Anything else gives a clear image.
  Image Rasterise(int width, int height) const;

  /// For the drawing code; null for no picture.
  const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }

 private:
  std::shared_ptr<const Picture> picture_;
};

}  // namespace grubbin
