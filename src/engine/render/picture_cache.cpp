#include "engine/render/picture_cache.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_set>

#include "engine/render/opaque_core.h"

namespace grubbin {
namespace {

constexpr int kLargestInAtlas = 500;

// Pictures move by fractions of a pixel and turn, and only stay crisp with more texels than the screen has pixels.
constexpr float kOversampling = 1.5f;
// In steps, so that dragging a window's edge does not rasterise everything anew in each frame.
constexpr float kDensityStep = 25;
constexpr float kMaxDensity = 200;

// Up to this scale a picture upright on whole pixels is rasterised at the screen's own density.
constexpr float kLargestPixelsScale = 1.01f;

// Between these scales the ordinary copy serves.
constexpr float kSmallestPlainScale = 0.55f;
constexpr float kLargestPlainScale = 1.5f;
constexpr int kMinLevel = -2;
constexpr int kMaxLevel = 3;
// In pixels: no picture is enlarged past the first, and none is larger than the second.
constexpr float kLargestEnlarged = 1536;
constexpr float kLargestSide = 2560;

std::vector<const PictureCache*> liveCaches;

bool AnyPicture(const Picture&) { return true; }

// A picture that the cache rasterises, rather than one that is a texture or shows nothing.
bool IsDrawing(const Picture& picture) {
  const Vec2 size = picture.Bounds().Size();
  return !picture.GetTexture() && size.x > 0 && size.y > 0;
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

PictureCache::PictureCache(MissingCopies missing) : missing_(missing) { liveCaches.push_back(this); }

PictureCache::~PictureCache() {
  std::erase(liveCaches, this);
  // The thread may serve another cache, and would otherwise make these for nobody.
  DropPrepared(AnyPicture);
}

void PictureCache::AddUsage(Usage& usage) const {
  const AtlasPages::Usage atlas = atlas_.GetUsage();
  usage.pages += atlas.pages;
  usage.pageBytes += atlas.bytes;
  usage.filledBytes += atlas.filledBytes;
  for (const auto& [key, drawing] : drawings_) {
    if (!drawing.ownTexture) continue;
    ++usage.drawings;
    usage.drawingBytes += drawing.ownTexture->Bytes();
  }
  for (const auto& [image, texture] : uploads_) {
    ++usage.uploads;
    usage.uploadBytes += texture->Bytes();
  }
  for (const auto& [key, copy] : prepared_) {
    if (const std::size_t bytes = copy->Bytes(); bytes > 0) {
      ++usage.prepared;
      usage.preparedBytes += bytes;
    }
  }
}

bool PictureCache::MayLieOnPixels(const Affine& toView) {
  const bool upright = toView.x.y == 0 && toView.y.x == 0;
  return upright && std::max(std::abs(toView.x.x), std::abs(toView.y.y)) <= kLargestPixelsScale;
}

void PictureCache::BeginFrame(float screenDensity) {
  const float steps = std::max(std::round(screenDensity * kOversampling / kDensityStep), 1.0f);
  const float density = std::min(steps * kDensityStep, kMaxDensity);
  if (density != density_) {
    density_ = density;
    pixelDensity_ = std::min(screenDensity, kMaxDensity);
    DropAtlas();
    drawings_.clear();
    DropPrepared(AnyPicture);
    if (!askedAhead_.empty()) PrepareAhead(std::vector(askedAhead_));
  }
  std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
  if (thread_) thread_->ReportProblems();
}

std::optional<PictureCache::Placement> PictureCache::Place(const std::shared_ptr<const Picture>& picture, float scale,
                                                           Grid grid) {
  const Rect bounds = picture->Bounds();
  const Vec2 size = bounds.Size();
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  if (picture->GetTexture()) return PlaceTexture(picture->GetTexture(), bounds);

  return PlaceDrawing(KeyOf(picture, scale, grid));
}

PictureCache::Placement PictureCache::PlaceDrawing(Key key) {
  const Grid placedOn = std::get<Grid>(key);
  // A square of one colour looks the same from a copy of any size, so the ordinary one serves at every scale.
  for (const Grid plainGrid : {Grid::Free, Grid::Pixels}) {
    const auto plain = drawings_.find({std::get<0>(key), 0, plainGrid});
    if (plain != drawings_.end() && plain->second.uniform) key = plain->first;
  }
  auto found = drawings_.find(key);
  if (found == drawings_.end()) {
    if (const auto standIn = StandInWhileMade(key)) {
      Placement placement = *standIn;
      placement.grid = placedOn;
      return placement;
    }
    found = drawings_.emplace(key, Rasterise(key)).first;
  }
  Placement placement = found->second.placement;
  placement.grid = placedOn;
  return placement;
}

void PictureCache::Preload(const std::vector<Picture::PreloadRequest>& requests) {
  struct Entry {
    int height;
    std::size_t index;
    /// None for a picture that is not to be packed.
    Vec2i packed{0};
    /// None for a picture that is not a drawing.
    std::optional<Key> key;
  };
  // The world's and the interface's in one batch, so that both share the shelves.
  std::vector<Entry> order;
  // A copy asked for both by the world and by the interface is packed once, leaving no gap on its shelf.
  std::set<Key> added;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (!IsDrawing(*requests[i].picture)) {
      order.push_back({0, i});
      continue;
    }
    for (const Key& key : CopiesAskedBy(requests[i])) {
      if (!added.insert(key).second) continue;
      const Vec2i pixels = RasterOf(key).pixels;
      const bool packed = !drawings_.contains(key) && std::max(pixels.x, pixels.y) <= kLargestInAtlas;
      order.push_back({-pixels.y, i, packed ? pixels + Vec2i(2) : Vec2i(0), key});
    }
  }
  // By height, then in the order asked, so that the atlas is laid out the same in every run.
  std::ranges::sort(order, {}, [](const Entry& entry) { return std::pair(entry.height, entry.index); });
  std::vector<Vec2i> sizes;
  for (const Entry& entry : order) sizes.push_back(entry.packed);
  atlas_.BeginBatch(std::move(sizes));
  for (std::size_t next = 0; next < order.size(); ++next) {
    atlas_.ReachInBatch(next);
    const Entry& entry = order[next];
    if (entry.key) {
      PlaceDrawing(*entry.key);
    } else {
      Place(requests[entry.index].picture, 1);
    }
  }
  atlas_.EndBatch();
}

std::vector<PictureCache::Key> PictureCache::CopiesAskedBy(const Picture::PreloadRequest& request) const {
  const std::shared_ptr<const Picture>& picture = request.picture;
  if (request.interface) return {KeyOf(picture, 1, Grid::Pixels)};
  // Every copy that a scale in the range asked for would be shown from.
  std::vector<Key> copies;
  for (int level = LevelOf(*picture, request.smallest); level <= LevelOf(*picture, request.largest); ++level) {
    copies.push_back({picture, level, Grid::Free});
  }
  return copies;
}

int PictureCache::LevelOf(const Picture& picture, float scale) const {
  const Vec2 size = picture.Bounds().Size();
  return LevelFor(scale, std::max(size.x, size.y) * density_ * picture.Hints().density);
}

PictureCache::Key PictureCache::KeyOf(const std::shared_ptr<const Picture>& picture, float scale, Grid grid) const {
  // Coarse soft things and what turns or grows keep the finer copy, as does anything shown much smaller or larger.
  const SvgFile::Hints& hints = picture->Hints();
  if (grid == Grid::Pixels && !hints.turns && hints.density >= 1 && scale >= kSmallestPlainScale &&
      scale <= kLargestPixelsScale) {
    return {picture, 0, Grid::Pixels};
  }
  return {picture, LevelOf(*picture, scale), Grid::Free};
}

PictureCache::Placement PictureCache::PlaceTexture(const Texture& texture, Rect bounds) {
  std::unique_ptr<GlTexture>& upload = uploads_[texture.Pixels()];
  if (!upload) upload = std::make_unique<GlTexture>(*texture.Pixels(), texture.Filter());
  return {upload->Id(), bounds, {Vec2(0), Vec2(1)}};
}

PictureCache::Raster PictureCache::RasterOf(const Key& key) const {
  const auto& [picture, level, grid] = key;
  Rect area = picture->Bounds();
  const Vec2 size = area.Size();
  const float base = grid == Grid::Pixels ? pixelDensity_ : density_;
  const float density =
      std::min(std::ldexp(base * picture->Hints().density, level), kLargestSide / std::max(size.x, size.y));
  // A frame is filled exactly, so that tiles meet. Ink gets a clear margin, which keeps its edges smooth.
  if (!picture->Hints().frame) area = {area.min - 1 / density, area.max + 1 / density};
  const Vec2i pixels(glm::max(glm::round(area.Size() * density), 1.0f));
  // Whole texels wide and high, so that they meet the pixels one for one.
  if (grid == Grid::Pixels) area.max = area.min + Vec2(pixels) / density;
  return {area, pixels};
}

PictureCache::Drawing PictureCache::Rasterise(const Key& key) {
  const Raster raster = RasterOf(key);
  const auto [area, pixels] = raster;
  const Image image = ImageOf(key, raster);
  const bool uniform = std::ranges::adjacent_find(image.Pixels(), std::not_equal_to()) == image.Pixels().end();

  const std::optional<Rect> opaque = OpaqueSamples(image);
  if (std::max(pixels.x, pixels.y) > kLargestInAtlas) {
    auto texture = std::make_unique<GlTexture>(image);
    const Placement placement{texture->Id(), area, {Vec2(0), Vec2(1)}, Grid::Free, opaque};
    return {placement, std::move(texture), uniform};
  }

  // The repeated rim is what filtering reads at the edge, in place of a neighbour in the atlas.
  const AtlasPages::Spot spot = atlas_.Write(image.Extruded());
  const auto opaqueOnPage =
      opaque ? std::optional(Rect{spot.OnPage(opaque->min), spot.OnPage(opaque->max)}) : std::nullopt;
  return {
      {spot.texture, area, {spot.OnPage(Vec2(0)), spot.OnPage(Vec2(1))}, Grid::Free, opaqueOnPage}, nullptr, uniform};
}

Image PictureCache::ImageOf(const Key& key, const Raster& raster) {
  if (const auto found = prepared_.extract(key)) {
    // Waits at most for the one copy that the thread is making.
    if (std::optional<Image> made = found.mapped()->Take()) {
      thread_->ReportProblems();
      return std::move(*made);
    }
  }
  return std::get<0>(key)->Rasterise(raster.area, raster.pixels.x, raster.pixels.y);
}

void PictureCache::PrepareAhead(const std::vector<Picture::PreloadRequest>& requests) {
  DropPrepared(AnyPicture, false);
  askedAhead_ = requests;
  if (requests.empty()) return;
  for (const Picture::PreloadRequest& request : requests) {
    if (!IsDrawing(*request.picture)) continue;
    for (const Key& key : CopiesAskedBy(request)) {
      // What there is already stays for a batch that asks for it again.
      if (!drawings_.contains(key) && !prepared_.contains(key)) PrepareCopy(key, false);
    }
  }
}

bool PictureCache::PrepareCopy(const Key& key, bool forPlay) {
  if (!thread_) thread_ = PictureThread::Shared();
  const Raster raster = RasterOf(key);
  auto copy = thread_->Make(std::get<0>(key), raster.area, raster.pixels, forPlay);
  if (!copy) return false;
  prepared_.emplace(key, std::move(copy));
  return true;
}

std::optional<PictureCache::Placement> PictureCache::StandInWhileMade(const Key& key) {
  if (missing_ != MissingCopies::MadeAlongside || atlas_.InBatch()) return std::nullopt;
  const auto prepared = prepared_.find(key);
  if (prepared != prepared_.end() && prepared->second->IsMade()) return std::nullopt;
  const Drawing* nearest = NearestCopy(key);
  if (!nearest) return std::nullopt;
  // One that the thread does not take, as a drawing with text, is made in the frame.
  if (prepared == prepared_.end() && !PrepareCopy(key, true)) return std::nullopt;
  return nearest->placement;
}

const PictureCache::Drawing* PictureCache::NearestCopy(const Key& key) const {
  // The copies of a picture lie together in the map, by level.
  const auto& [picture, level, grid] = key;
  const Drawing* nearest = nullptr;
  int nearestDistance = std::numeric_limits<int>::max();
  for (auto copy = drawings_.lower_bound({picture, std::numeric_limits<int>::min(), Grid::Free});
       copy != drawings_.end() && std::get<0>(copy->first) == picture; ++copy) {
    if (const int distance = std::abs(std::get<int>(copy->first) - level); distance < nearestDistance) {
      nearest = &copy->second;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void PictureCache::DropPrepared(const std::function<bool(const Picture&)>& which, bool alsoForPlay) {
  std::erase_if(prepared_, [&](const auto& entry) {
    if ((entry.second->ForPlay() && !alsoForPlay) || !which(*std::get<0>(entry.first))) return false;
    entry.second->Drop();
    return true;
  });
}

void PictureCache::ReleaseUnused(const std::vector<Picture::PreloadRequest>& next, Atlas atlas) {
  // They live while `next` does.
  std::unordered_set<const Picture*> asked;
  for (const Picture::PreloadRequest& request : next) asked.insert(request.picture.get());
  if (atlas == Atlas::Drop) {
    // A scene's pictures take a page of their own, so the next scene's would share none of it.
    DropAtlas();
  } else {
    const std::unordered_set<unsigned> kept = PagesHolding(asked);
    DropPages([&](const GlTexture& page) { return !kept.contains(page.Id()); });
  }
  std::erase_if(drawings_, [&](const auto& entry) {
    return entry.second.ownTexture && !asked.contains(std::get<0>(entry.first).get());
  });
  DropPrepared([&](const Picture& picture) { return !asked.contains(&picture); });
  askedAhead_.clear();
}

std::unordered_set<unsigned> PictureCache::PagesHolding(const std::unordered_set<const Picture*>& pictures) const {
  std::unordered_set<unsigned> pages;
  for (const auto& [key, drawing] : drawings_) {
    if (!drawing.ownTexture && pictures.contains(std::get<0>(key).get())) pages.insert(drawing.placement.texture);
  }
  return pages;
}

void PictureCache::DropAtlas() {
  DropPages([](const GlTexture&) { return true; });
}

void PictureCache::DropPages(const std::function<bool(const GlTexture&)>& which) {
  const std::unordered_set<unsigned> dropped = atlas_.Drop(which);
  std::erase_if(drawings_, [&](const auto& entry) {
    return !entry.second.ownTexture && dropped.contains(entry.second.placement.texture);
  });
}

}  // namespace grubbin
