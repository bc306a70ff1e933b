/*
 * Makes sprites from names, textures or data, and passes questions on to the shared Picture, with
 * a fixed answer where there is none. A failed lookup ends differently by route: the name
 * constructor reports it, FromData hands it to the data's Fail, and Exists turns it into false.
 */
#include "engine/render/sprite.h"

#include "engine/base/problems.h"
#include "engine/render/picture.h"
#include "engine/resources/data.h"

namespace grubbin {

Sprite::Sprite(std::string_view name) {
  try {
    if (!name.empty()) picture_ = Picture::Find(name);
  } catch (const std::runtime_error& error) {
    ReportProblemText(error.what());
  }
}

Sprite::Sprite(Texture texture, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return;
  const Vec2 size = Vec2(texture.Width(), texture.Height()) / pixelsPerUnit;
  // The box is laid out around the pivot: 200 by 100 pixels at 100 to the unit, with a central
  // pivot, run from (-1, -0.5) to (1, 0.5).
  picture_ = std::make_shared<Picture>(std::move(texture), Rect{-pivot * size, (1.0f - pivot) * size});
}

Sprite Sprite::FromData(const Data& data) {
  Sprite sprite;
  const std::string name = data.IsNull() ? "" : data.AsText();
  try {
    if (!name.empty()) sprite.picture_ = Picture::Find(name);
  } catch (const std::runtime_error& error) {
    data.Fail(error.what());
  }
  return sprite;
}

bool Sprite::Exists(std::string_view name) {
  try {
    return Picture::Find(name) != nullptr;
  } catch (const std::runtime_error&) {
    return false;
  }
}

const std::string& Sprite::Name() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return picture_ ? picture_->Name() : kNone;
}

Rect Sprite::Bounds() const { return picture_ ? picture_->Bounds() : Rect{}; }

Vec2 Sprite::Size() const { return Bounds().Size(); }

void Sprite::Preload() const {
  if (picture_) picture_->RequestPreload();
}

void Sprite::Preload(const Affine& toWorld) const {
  // Shown at no size, it is not drawn at all.
  if (const float scale = ShownScale(toWorld); picture_ && scale > 0) picture_->RequestPreload(scale);
}

// Takes lengths of the transformed axes, so turning or mirroring does not matter: axes (0, 2) and
// (-3, 0) give 3.
float ShownScale(const Affine& toWorld) { return std::max(glm::length(toWorld.x), glm::length(toWorld.y)); }

Image Sprite::Rasterise(int width, int height) const {
  return picture_ ? picture_->Rasterise(Bounds(), width, height) : Image(width, height);
}

}  // namespace grubbin
