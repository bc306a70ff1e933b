/*
 * Builds the scenery around a chamber once, when the component first becomes active. One
 * background kind supplies the light, the ground pictures and the plants. The ground goes into a
 * single batch on the background layer, and the plants into one batch for each row of cells, so
 * that each row has its own depth. A table of distances to the nearest floor, filled before
 * planting starts, decides where plants stand and how large and dark they are.
 */
#include "world/scenery/surroundings.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "interface/camera_manager.h"
#include "world/backgrounds.h"
#include "world/cell_noise.h"
#include "world/world.h"
#include "world/world_chambers.h"

namespace grubbin {
namespace {

/// In cells beyond the chamber's bounds.
constexpr Vec2i kMargin{16, 12};
/// From this many cells off the floor on, things are larger and stand in every other cell.
constexpr int kThinningDistance = 3;
constexpr int kDarkestDistance = 6;
constexpr Color kDarkestTint{0.36f, 0.42f, 0.5f, 1};
constexpr float kNearScale = 1.08f;
constexpr float kFarScale = 1.4f;
constexpr float kScaleSpread = 0.12f;
constexpr float kJitter = 0.22f;
/// A tall thing would hide the floor this many cells behind it.
constexpr int kTallReach = 2;

/// Many pictures at one depth, of which only those in view are drawn.
class SpriteBatch : public Renderer {
 public:
  void Add(const Sprite& sprite, const Affine& toWorld, Color tint = kWhite) {
    const Rect box = toWorld.Bounds(sprite.Bounds());
    // Tested before the push, so that the first box replaces the default bounds instead of being
    // joined to them.
    bounds_ = pieces_.empty() ? box : bounds_.Union(box);
    pieces_.push_back({sprite, toWorld, tint, box});
  }

  Rect LocalBounds() const override { return bounds_; }
  // The farther pieces are large enough to be shown from a larger copy.
  void Preload() const override {
    for (const Piece& piece : pieces_) piece.sprite.Preload(piece.toWorld);
  }

  void Emit(QuadSink& sink) const override {
    const Rect view = Camera::Main()->View();
    for (const Piece& piece : pieces_) {
      if (piece.box.Overlaps(view)) sink.Add(piece.sprite, piece.toWorld, piece.tint);
    }
  }

 private:
  struct Piece {
    Sprite sprite;
    Affine toWorld;
    Color tint;
    // In the same space as the camera's view, and worked out once in `Add`, so that drawing needs
    // only an overlap test.
    Rect box;
  };

  std::vector<Piece> pieces_;
  Rect bounds_;
};

bool IsFloor(Vec2i cell) {
  const Ref<Tile> tile = World::GetTileAtTiledPosition(cell);
  return tile && !tile->IsBarrier();
}

/// How many cells each place of an area lies from the nearest floor, up to `kDarkestDistance`.
class FloorDistances {
 public:
  // Both corners belong to the area, hence the 1 added to the size: from -16 to 25 makes 42
  // columns.
  FloorDistances(Vec2i from, Vec2i to)
      : from_(from), size_(to - from + 1), distances_(static_cast<std::size_t>(size_.x) * size_.y, kDarkestDistance) {
    for (const Ref<Tile>& tile : World::tilesArray->Tiles()) {
      if (!tile->IsBarrier()) SpreadFrom(tile->GetCell());
    }
  }

  int At(Vec2i cell) const { return distances_[IndexOf(cell)]; }

 private:
  std::size_t IndexOf(Vec2i cell) const { return (cell.y - from_.y) * size_.x + cell.x - from_.x; }

  void SpreadFrom(Vec2i floor) {
    // The square below reaches 5 cells, so this margin keeps it inside the table even for floor on
    // the chamber's edge.
    static_assert(kMargin.y >= kDarkestDistance && kMargin.x >= kDarkestDistance);
    // A diagonal step counts as one: a cell 2 across and 3 up from floor gets 3, unless nearer
    // floor gives less. Cells 6 away are left out, as they hold 6 from the start.
    for (int dy = 1 - kDarkestDistance; dy < kDarkestDistance; ++dy) {
      for (int dx = 1 - kDarkestDistance; dx < kDarkestDistance; ++dx) {
        int& distance = distances_[IndexOf(floor + Vec2i(dx, dy))];
        distance = std::min(distance, std::max(std::abs(dx), std::abs(dy)));
      }
    }
  }

  // The order matters: `distances_` is sized from `size_`, and members are initialised as
  // declared.
  Vec2i from_;
  Vec2i size_;
  std::vector<int> distances_;
};

// Behind means a larger y: for cell (4, 2) this looks at x 3 to 5 and y 3 to 4.
bool WouldHideFloor(Vec2i cell) {
  for (int dy = 1; dy <= kTallReach; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (IsFloor(cell + Vec2i(dx, dy))) return true;
    }
  }
  return false;
}

void Plant(SpriteBatch& row, const BackgroundTileExtension& kind, Vec2i cell, int distance) {
  const bool far = distance >= kThinningDistance && !kind.sceneryInRows;
  const Ref<Tile> tile = World::GetTileAtTiledPosition(cell);
  // Floor stays bare, and so does a tile that carries an object. The remainder is compared with 0,
  // not 1, because negative sums give negative remainders: cell (-3, 0) gives -1 and is skipped
  // too.
  if (distance == 0 || (far && (cell.x + cell.y) % 2 != 0) || (tile && !tile->tileObjects.empty())) return;

  CellNoise noise(cell);
  const Sprite& sprite = noise.Pick(WouldHideFloor(cell) ? kind.lowScenery : kind.scenery);
  const Vec2 centre = World::GetPositionFromTiled(cell) - Vec2(0, World::tileSize / 4);
  // Scenery in rows keeps its exact place, size and colour, and `far` has already exempted it from
  // thinning.
  if (kind.sceneryInRows) {
    row.Add(sprite, Affine::From(centre, 0, Vec2(1)));
    return;
  }

  const Vec2 foot = centre + noise.Offset(kJitter);
  const float scale = (far ? kFarScale : kNearScale) + noise.Range(-kScaleSpread, kScaleSpread);
  // The noise blurs the steps between distances: at distance 3, a draw of 0.5 gives 2.5 / 6, about
  // 0.42 of the way to the darkest tint.
  const float depth = (static_cast<float>(distance) - noise.Next()) / kDarkestDistance;
  row.Add(sprite, Affine::From(foot, 0, Vec2(scale)), Lerp(kWhite, kDarkestTint, depth));
}

void PlantThickets(Node& parent, const BackgroundTileExtension& kind, Vec2i from, Vec2i to) {
  const FloorDistances distances(from, to);
  for (int y = from.y; y <= to.y; ++y) {
    const Ref<Node> node = Node::Create("Thicket", &parent);
    const Vec2 middle = World::GetPositionFromTiled((from.x + to.x) / 2, y);
    node->SetDepth(Tile::CalculateZ(middle.x, middle.y));
    SpriteBatch& row = *node->AddComponent<SpriteBatch>();
    for (int x = from.x; x <= to.x; ++x) Plant(row, kind, {x, y}, distances.At({x, y}));
  }
}

bool TouchesFloor(Vec2i block) {
  // Two cells, so overgrown ground goes dark only where the nearest floor is at least 3 cells off,
  // the distance at which plants thin out.
  constexpr int kReach = kThinningDistance - 1;
  for (int dx = -kReach; dx < BackgroundTile::kCells + kReach; ++dx) {
    for (int dy = -kReach; dy < BackgroundTile::kCells + kReach; ++dy) {
      if (IsFloor(block * BackgroundTile::kCells + Vec2i(dx, dy))) return true;
    }
  }
  return false;
}

void LayGround(Node& parent, const BackgroundTileExtension& kind, Vec2i from, Vec2i to) {
  SpriteBatch& ground = *Node::Create("Ground", &parent)->AddComponent<SpriteBatch>();
  ground.sortingLayer = SortingLayer::Background;
  for (int x = from.x / BackgroundTile::kCells; x <= to.x / BackgroundTile::kCells; ++x) {
    for (int y = from.y / BackgroundTile::kCells; y <= to.y / BackgroundTile::kCells; ++y) {
      if (BackgroundsPool::Shows({x, y})) continue;
      const bool overgrown = !kind.scenery.empty() && !TouchesFloor({x, y});
      ground.Add(kind.GetSpriteAt(x, y), {.origin = BackgroundTile::CentreOf({x, y})},
                 overgrown ? kDarkestTint : kWhite);
    }
  }
}

}  // namespace

void Surroundings::OnFirstActive() {
  const auto& kinds = World::Instance()->loadedBackgroundTileExtensionsDict;
  const Ref<WorldChambers> bounds = WorldChambers::Instance();
  // Without a background kind, or with bounds that enclose nothing, the light stays as it was too.
  if (kinds.empty() || bounds->minX > bounds->maxX) return;

  const BackgroundTileExtension& kind = *kinds.begin()->second;
  CameraManager::Instance()->defaultAmbientColor = kind.ambientColor;
  CameraManager::Instance()->SetAmbientColorDefault();
  for (const auto* pictures : {&kind.sprites, &kind.scenery, &kind.lowScenery}) {
    for (const Sprite& picture : *pictures) picture.Preload();
  }

  const Vec2i from = Vec2i(bounds->minX, bounds->minY) - kMargin;
  const Vec2i to = Vec2i(bounds->maxX, bounds->maxY) + kMargin;
  LayGround(GetNode(), kind, from, to);
  if (!kind.scenery.empty()) PlantThickets(GetNode(), kind, from, to);
}

}  // namespace grubbin
