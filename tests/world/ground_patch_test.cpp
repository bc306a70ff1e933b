#include "world/scenery/ground_patch.h"

#include <deque>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "test_chambers.h"
#include "world/tile.h"

namespace grubbin {
namespace {

/// Finer than any gap worth seeing at the game's zooms.
constexpr float kStep = 0.02f;
/// How opaque the layers together must be for a point to count as covered; a faint seam is a seam.
constexpr float kCovered = 0.95f;
constexpr int kPixelsPerUnit = 200;

/// What one layer of a pool paints: how opaque each point of a grid over it is.
class CoverageSink final : public QuadSink {
 public:
  explicit CoverageSink(Rect area)
      : area_(area),
        width_(Columns(area.Size().x)),
        height_(Columns(area.Size().y)),
        clear_(static_cast<std::size_t>(width_ * height_), 1.0f) {}

  void Add(const Sprite& sprite, const Affine& toWorld, Color tint) override {
    const Image& image = Raster(sprite);
    const Rect bounds = sprite.Bounds();
    const Rect reach = toWorld.Bounds(bounds);
    for (int row = Index(reach.min.y - area_.min.y); row <= Index(reach.max.y - area_.min.y); ++row) {
      for (int column = Index(reach.min.x - area_.min.x); column <= Index(reach.max.x - area_.min.x); ++column) {
        if (row < 0 || row >= height_ || column < 0 || column >= width_) continue;
        const Vec2 local = toWorld.InversePoint(Point(column, row));
        if (!bounds.Contains(local)) continue;
        const Vec2 pixel =
            Vec2(local.x - bounds.min.x, bounds.max.y - local.y) / bounds.Size() * Vec2(image.Width(), image.Height());
        const int x = std::min(static_cast<int>(pixel.x), image.Width() - 1);
        const int y = std::min(static_cast<int>(pixel.y), image.Height() - 1);
        clear_[Cell(column, row)] *= 1 - image.GetPixel(x, y).a * tint.a;
      }
    }
  }
  void AddPart(const Sprite&, Rect, Rect, const Affine&, Color) override { ADD_FAILURE() << "a patch draws no parts"; }
  float Density() const override { return kPixelsPerUnit; }

  /// The points that are not covered and yet cannot be reached from outside without crossing the layer.
  int Holes() const {
    std::vector<bool> reached(clear_.size());
    std::deque<std::pair<int, int>> open;
    const auto visit = [&](int column, int row) {
      if (row < 0 || row >= height_ || column < 0 || column >= width_) return;
      const std::size_t cell = Cell(column, row);
      if (reached[cell] || 1 - clear_[cell] >= kCovered) return;
      reached[cell] = true;
      open.emplace_back(column, row);
    };
    for (int column = 0; column < width_; ++column) visit(column, 0), visit(column, height_ - 1);
    for (int row = 0; row < height_; ++row) visit(0, row), visit(width_ - 1, row);
    while (!open.empty()) {
      const auto [column, row] = open.front();
      open.pop_front();
      visit(column - 1, row), visit(column + 1, row), visit(column, row - 1), visit(column, row + 1);
    }
    int holes = 0;
    for (std::size_t cell = 0; cell < clear_.size(); ++cell) holes += !reached[cell] && 1 - clear_[cell] < kCovered;
    return holes;
  }

  bool IsCovered(Vec2 point) const {
    const int column = Index(point.x - area_.min.x);
    const int row = Index(point.y - area_.min.y);
    return row >= 0 && row < height_ && column >= 0 && column < width_ && 1 - clear_[Cell(column, row)] >= kCovered;
  }

 private:
  static int Columns(float length) { return static_cast<int>(length / kStep) + 1; }
  static int Index(float offset) { return static_cast<int>(std::floor(offset / kStep)); }
  Vec2 Point(int column, int row) const { return area_.min + (Vec2(column, row) + 0.5f) * kStep; }
  std::size_t Cell(int column, int row) const { return static_cast<std::size_t>(row * width_ + column); }

  const Image& Raster(const Sprite& sprite) {
    auto [entry, isNew] = rasters_.try_emplace(sprite.Name());
    if (isNew) {
      const Vec2 size = sprite.Size() * static_cast<float>(kPixelsPerUnit);
      entry->second = sprite.Rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    return entry->second;
  }

  Rect area_;
  int width_;
  int height_;
  /// How much of what lies below shows through, for each point.
  std::vector<float> clear_;
  std::map<std::string, Image> rasters_;
};

/// Every layer of every patch near the hero, by its element and its name ("Enviro_Ground/Water Depths").
std::map<std::string, std::vector<Ref<GroundPatch>>> PoolLayers(Playtest& game) {
  constexpr int kReach = 12;
  std::map<std::string, std::vector<Ref<GroundPatch>>> layers;
  std::set<const GroundPatch*> seen;
  const auto collect = [&](std::string_view elementId, const Node& node) {
    for (const Ref<GroundPatch>& patch : node.GetComponentsInChildren<GroundPatch>()) {
      if (!seen.insert(&*patch).second) continue;
      layers[fmt::format("{} {}", elementId, patch->GetNode().Name())].push_back(patch);
    }
  };
  const Vec2i middle = World::GetTiledPosition(game.Hero()->GetPosition());
  for (int dx = -kReach; dx <= kReach; ++dx) {
    for (int dy = -kReach; dy <= kReach; ++dy) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(middle + Vec2i(dx, dy));
      if (!tile) continue;
      for (const Ref<TileObject>& object : tile->GetTileObjects()) collect(object->elementId, object->GetNode());
      collect(tile->elementId, tile->GetNode());
    }
  }
  return layers;
}

CoverageSink Paint(const std::vector<Ref<GroundPatch>>& patches) {
  Rect area = patches.front()->Bounds();
  for (const Ref<GroundPatch>& patch : patches) area = area.Union(patch->Bounds());
  CoverageSink sink(Rect{area.min - 1.0f, area.max + 1.0f});
  for (const Ref<GroundPatch>& patch : patches) patch->Emit(sink);
  return sink;
}

/// A room with the pool in the middle of a strip of plain ground, and the hero below it.
PlaytestOptions PoolRoom(const std::vector<const char*>& pool, std::string_view cell = "w") {
  std::vector<std::string> rows;
  for (const char* row : pool) rows.push_back(ReplaceAll(fmt::format("..{}..", row), "w", cell));
  rows.push_back(std::string(rows.front().size(), '.'));
  rows.push_back("@" + std::string(rows.front().size() - 1, '.'));
  return InRoom(fmt::format("{}", fmt::join(rows, "/")), "w: Enviro_Ground/Water, p: Tiles/Pond");
}

struct Pool {
  const char* name;
  std::vector<const char*> rows;
};

// Each shape is drawn once as wading water on plain ground and once as a pond of its own tiles.
const Pool kPools[] = {
    {"a square", {"www", "www", "www"}},
    {"a wide pool narrowing to a stream", {"wwwwwww", "wwwwwww", ".wwwww.", "..www..", "...w..."}},
    {"steps and a diagonal chain", {"ww....", "www...", ".www..", "...w..", "....w."}},
    {"an L and a lone cell", {"w.....", "w...w.", "www..."}},
};

TEST(GroundPatch, EveryLayerOfAPoolOfAnyShapeIsWholeInsideItsOutline) {
  for (const char* cell : {"w", "p"}) {
    for (const Pool& pool : kPools) {
      Playtest game(PoolRoom(pool.rows, cell));
      game.Run(0.1s);
      const auto layers = PoolLayers(game);
      EXPECT_GE(layers.size(), 3) << pool.name;
      for (const auto& [name, patches] : layers) {
        EXPECT_EQ(Paint(patches).Holes(), 0) << name << " in " << pool.name;
      }
    }
  }
}

/// The pictures that a renderer emits and the scales that it shows them at.
class ScaleSink final : public QuadSink {
 public:
  void Add(const Sprite& sprite, const Affine& toWorld, Color) override {
    shown.emplace_back(sprite.GetPicture().get(), ShownScale(toWorld));
  }
  void AddPart(const Sprite&, Rect, Rect, const Affine&, Color) override { ADD_FAILURE() << "a patch draws no parts"; }
  float Density() const override { return kPixelsPerUnit; }

  std::vector<std::pair<const Picture*, float>> shown;
};

// A band stretched over a long link is shown from a larger copy; made only as it is first drawn, it would lie apart
// from the chamber's pictures, and every other band would change texture.
TEST(GroundPatch, PreloadsEachPictureForEveryScaleThatItShowsIt) {
  Playtest game(PoolRoom(kPools[1].rows));
  game.Run(0.1s);
  int stretched = 0;
  for (const auto& [name, patches] : PoolLayers(game)) {
    for (const Ref<GroundPatch>& patch : patches) {
      Picture::TakePreloadRequests();
      patch->Preload();
      const std::vector<Picture::PreloadRequest> asked = Picture::TakePreloadRequests();
      ScaleSink sink;
      patch->Emit(sink);
      std::map<const Picture*, std::pair<float, float>> range;
      for (const auto& [picture, scale] : sink.shown) {
        stretched += scale > 1.5f;
        auto [entry, isNew] = range.try_emplace(picture, scale, scale);
        entry->second = {std::min(entry->second.first, scale), std::max(entry->second.second, scale)};
      }
      for (const auto& [picture, scales] : range) {
        const auto covers = [&](const Picture::PreloadRequest& request) {
          return request.picture.get() == picture && request.smallest <= scales.first + 1e-4f &&
                 request.largest >= scales.second - 1e-4f;
        };
        EXPECT_TRUE(std::ranges::any_of(asked, covers))
            << name << ": " << picture->Name() << " from " << scales.first << " to " << scales.second;
      }
    }
  }
  EXPECT_GT(stretched, 0) << "no band long enough to want a larger copy";
}

TEST(GroundPatch, OnlyTheMiddleOfALargePoolIsDeep) {
  const auto deeps = [](Playtest& game) { return Paint(PoolLayers(game).at("Enviro_Ground/Water Deeps")); };
  const auto middle = [](const std::vector<Ref<TileObject>>& waters) {
    Vec2 sum(0);
    for (const Ref<TileObject>& water : waters) sum += water->GetPosition();
    return sum / static_cast<float>(waters.size());
  };

  Playtest large(PoolRoom({"wwww", "wwww", "wwww", "wwww"}));
  large.Run(0.1s);
  const auto waters = large.FindAll("Enviro_Ground/Water");
  const CoverageSink deep = deeps(large);
  EXPECT_TRUE(deep.IsCovered(middle(waters)));
  for (const Ref<TileObject>& water : waters) {
    if (Distance(water->GetPosition(), middle(waters)) > World::tileSize) {
      EXPECT_FALSE(deep.IsCovered(water->GetPosition())) << "a cell at the bank stays shallow";
    }
  }

  // Its one inner cell would be a mere spot.
  Playtest small(PoolRoom({"www", "www", "www"}));
  small.Run(0.1s);
  EXPECT_FALSE(deeps(small).IsCovered(middle(small.FindAll("Enviro_Ground/Water"))));
}

}  // namespace
}  // namespace grubbin
