#include "engine/render/picture_cache.h"

#include <algorithm>

#include "engine/render/picture.h"

namespace grubbin {
namespace {

constexpr int kPageSize = 2048;
constexpr std::size_t kPagesKept = 2;
constexpr int kShelfStep = 16;
constexpr int kLargestInAtlas = 500;

// Pictures move by fractions of a pixel and turn, and only stay crisp with more texels than the screen has pixels.
constexpr float kOversampling = 1.5f;
// In steps, so that dragging a window's edge does not rasterise everything anew in each frame.
constexpr float kDensityStep = 25;
constexpr float kMaxDensity = 200;

// Between these scales the ordinary copy serves.
constexpr float kSmallestPlainScale = 0.55f;
constexpr float kLargestPlainScale = 1.5f;
constexpr int kMinLevel = -2;
constexpr int kMaxLevel = 3;
// In pixels: no picture is enlarged past the first, and none is larger than the second.
constexpr float kLargestEnlarged = 1536;
constexpr float kLargestSide = 2560;

constexpr std::size_t kBytesPerTexel = 4;

std::vector<const PictureCache*> liveCaches;

std::size_t BytesOf(const GlTexture& texture) {
  return static_cast<std::size_t>(texture.Width()) * texture.Height() * kBytesPerTexel;
}

int LevelFor(float scale, float sidePixels) {
  int level = 0;
  for (; scale < kSmallestPlainScale && level > kMinLevel; scale *= 2) --level;
  for (; scale > kLargestPlainScale && level < kMaxLevel && sidePixels * 2 <= kLargestEnlarged; scale /= 2) {
    ++level;
    sidePixels *= 2;
  }
  return level;
}

}  // namespace

PictureCache::Usage PictureCache::TotalUsage() {
  Usage usage;
  for (const PictureCache* cache : liveCaches) cache->AddUsage(usage);
  return usage;
}

PictureCache::PictureCache() { liveCaches.push_back(this); }

PictureCache::~PictureCache() { std::erase(liveCaches, this); }

void PictureCache::AddUsage(Usage& usage) const {
  usage.pages += static_cast<int>(pages_.size());
  usage.pageBytes += pages_.size() * kPageSize * kPageSize * kBytesPerTexel;
  for (const Shelf& shelf : shelves_) usage.filledBytes += std::size_t(shelf.filled) * shelf.height * kBytesPerTexel;
  for (const auto& [key, drawing] : drawings_) {
    if (!drawing.ownTexture) continue;
    ++usage.drawings;
    usage.drawingBytes += BytesOf(*drawing.ownTexture);
  }
  for (const auto& [image, upload] : uploads_) {
    ++usage.uploads;
    usage.uploadBytes += BytesOf(*upload.texture);
  }
}

void PictureCache::BeginFrame(float screenDensity) {
  const float steps = std::max(std::round(screenDensity * kOversampling / kDensityStep), 1.0f);
  const float density = std::min(steps * kDensityStep, kMaxDensity);
  if (density != density_) {
    density_ = density;
    DropAtlas();
    drawings_.clear();
  }
  std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
}

std::optional<PictureCache::Placement> PictureCache::Place(const Picture& picture, float scale) {
  const Rect bounds = picture.Bounds();
  const Vec2 size = bounds.Size();
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  if (picture.GetTexture()) return PlaceTexture(picture.GetTexture(), bounds);

  const int level = LevelFor(scale, std::max(size.x, size.y) * density_ * picture.Hints().density);
  auto found = drawings_.find({&picture, level});
  if (found == drawings_.end()) found = drawings_.emplace(std::pair(&picture, level), Rasterise(picture, level)).first;
  found->second.used = true;
  return found->second.placement;
}

PictureCache::Placement PictureCache::PlaceTexture(const Texture& texture, Rect bounds) {
  // The weak pointer keeps the address from being reused while the entry lives.
  Upload& upload = uploads_[texture.Pixels().get()];
  if (!upload.texture) upload = {texture.Pixels(), std::make_unique<GlTexture>(*texture.Pixels(), texture.Filter())};
  return {upload.texture->Id(), bounds, {Vec2(0), Vec2(1)}};
}

PictureCache::Drawing PictureCache::Rasterise(const Picture& picture, int level) {
  Rect area = picture.Bounds();
  const Vec2 size = area.Size();
  const float density =
      std::min(std::ldexp(density_ * picture.Hints().density, level), kLargestSide / std::max(size.x, size.y));
  // A frame is filled exactly, so that tiles meet. Ink gets a clear margin, which keeps its edges smooth.
  if (!picture.Hints().frame) area = {area.min - 1 / density, area.max + 1 / density};
  const Vec2i pixels(glm::max(glm::round(area.Size() * density), 1.0f));
  const Image image = picture.Rasterise(area, pixels.x, pixels.y);

  if (std::max(pixels.x, pixels.y) > kLargestInAtlas) {
    auto texture = std::make_unique<GlTexture>(image);
    const Placement placement{texture->Id(), area, {Vec2(0), Vec2(1)}};
    return {placement, std::move(texture)};
  }

  // The repeated rim is what filtering reads at the edge, in place of a neighbour in the atlas.
  const Image padded = image.Extruded();
  Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
  shelf.page->Write(padded, shelf.filled, shelf.y);
  const Vec2 corner(shelf.filled + 1, shelf.y + 1);
  shelf.filled += padded.Width();
  return {{shelf.page->Id(), area, {corner / float{kPageSize}, (corner + Vec2(pixels)) / float{kPageSize}}}};
}

PictureCache::Shelf& PictureCache::ShelfFor(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    const bool snug = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
    if (snug && shelf.filled + width <= kPageSize) return shelf;
  }
  int y = shelves_.empty() ? kPageSize : shelves_.back().y + shelves_.back().height;
  if (y + shelfHeight > kPageSize) {
    pages_.push_back(std::make_unique<GlTexture>(kPageSize, kPageSize));
    y = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.back().get(), y, shelfHeight});
}

void PictureCache::ReleaseUnused() {
  if (pages_.size() > kPagesKept) DropAtlas();
  std::erase_if(drawings_, [](const auto& entry) { return entry.second.ownTexture && !entry.second.used; });
  for (auto& [key, drawing] : drawings_) drawing.used = false;
}

void PictureCache::DropAtlas() {
  std::erase_if(drawings_, [](const auto& entry) { return !entry.second.ownTexture; });
  shelves_.clear();
  pages_.clear();
}

}  // namespace grubbin
