#include "world/scenery/ground_patch.h"

#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "engine/resources/fields.h"
#include "world/cell_noise.h"
#include "world/tile.h"
#include "world/tile_object.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// How far a cell is drawn towards its neighbours, which takes the steps out of a slanting edge.
constexpr float kSmoothing = 0.62f;
constexpr float kWobble = 0.06f;
/// The other four links are drawn from their far ends.
constexpr std::array kLinks{Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1), Vec2i(-1, 1)};

/// A cell is of a tile's kind by its tile, and of a tile object's kind by an object of that kind on it: water lies on
/// plain ground, and flows together all the same.
/// With an inset, only the cells that far from the edge count.
struct PatchKind {
  std::string_view elementId;
  bool isObject = false;
  int inset = 0;
};

bool IsOnCellOfKind(Vec2i cell, const PatchKind& kind) {
  const Ref<Tile> tile = World::GetTileAtTiledPosition(cell);
  if (!tile) return false;
  return kind.isObject ? tile->GetTileObjectWith(kind.elementId) != nullptr : tile->elementId == kind.elementId;
}

/// Visits the step from a cell to every cell of the square around it, its own included, until `visit` answers false.
template <class Visit>
bool AllInSquare(int radius, const Visit& visit) {
  for (int dx = -radius; dx <= radius; ++dx) {
    for (int dy = -radius; dy <= radius; ++dy) {
      if (!visit(Vec2i(dx, dy))) return false;
    }
  }
  return true;
}

bool IsOfKind(Vec2i cell, const PatchKind& kind) {
  return AllInSquare(kind.inset, [&](Vec2i step) { return IsOnCellOfKind(cell + step, kind); });
}

/// A lone inner cell would be a mere spot in the middle of its pool.
bool HasNeighbourOfKind(Vec2i cell, const PatchKind& kind) {
  return !AllInSquare(1, [&](Vec2i step) { return step == Vec2i(0) || !IsOfKind(cell + step, kind); });
}

/// From the cell's own centre.
Vec2 SmoothedCentre(Vec2i cell, const PatchKind& kind) {
  Vec2 pull(0);
  float alike = 0;
  AllInSquare(1, [&](Vec2i step) {
    if (IsOfKind(cell + step, kind)) {
      pull += Vec2(step);
      ++alike;
    }
    return true;
  });
  return pull / std::max(alike, 1.0f) * (World::tileSize * kSmoothing) + CellNoise(cell).Offset(kWobble);
}

}  // namespace

void GroundPatch::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("disc", disc_);
  fields("band", band_);
  fields("radius", radius_);
  fields("runsUnder", runsUnder_);
  fields("inset", inset_);
}

void GroundPatch::OnFirstActive() {
  if (inset_ < 0) {
    ReportProblem("{}: a ground patch's inset of {} is below 0, and is taken as 0", GetNode().Name(), inset_);
    inset_ = 0;
  }
  PatchKind kind;
  Vec2i cell;
  if (const Ref<TileObject> object = GetNode().GetComponentInParent<TileObject>()) {
    kind = {object->elementId, true, inset_};
    cell = World::GetTiledPosition(object->GetNode().Position());
  } else {
    const Tile& tile = *GetNode().GetComponentInParent<Tile>();
    kind = {tile.elementId, false, inset_};
    cell = tile.GetCell();
  }
  shown_ = IsOfKind(cell, kind) && (inset_ == 0 || HasNeighbourOfKind(cell, kind));
  if (!shown_) return;
  centre_ = SmoothedCentre(cell, kind);
  // A diagonal is linked even where both cells beside it are of the kind: the orthogonal bands of a layer narrower
  // than half a cell leave the corner between four cells open, and the diagonals close it for any radius above about
  // a fifth of a cell.
  for (const Vec2i link : kLinks) {
    if (!IsOfKind(cell + link, kind)) continue;
    neighbours_.push_back(Vec2(link) * World::tileSize + SmoothedCentre(cell + link, kind));
  }
  for (const Vec2i side : TileGrid::kSides) {
    const Ref<Tile> other = World::GetTileAtTiledPosition(cell + side);
    if (other && Contains(runsUnder_, other->elementId)) {
      neighbours_.push_back(Vec2(side) * World::tileSize + SmoothedCentre(cell + side, {other->elementId}));
    }
  }
}

Rect GroundPatch::LocalBounds() const {
  if (!shown_) return {};
  const Vec2 disc(2 * radius_);
  Rect bounds = Rect::Around(centre_, disc);
  for (const Vec2 neighbour : neighbours_) bounds = bounds.Union(Rect::Around(neighbour, disc));
  return bounds;
}

template <typename Visit>
void GroundPatch::EachPiece(const Visit& visit) const {
  const Affine& toWorld = GetNode().WorldTransform();
  visit(disc_, toWorld * Affine::From(centre_, 0, Vec2(radius_)));
  for (const Vec2 neighbour : neighbours_) {
    const Vec2 along = neighbour - centre_;
    const Vec2 across = Normalized({-along.y, along.x}) * radius_;
    visit(band_, toWorld * Affine{along, across, centre_ + along / 2.0f});
  }
}

void GroundPatch::Emit(QuadSink& sink) const {
  if (!shown_) return;
  EachPiece([&sink](const Sprite& sprite, const Affine& toWorld) { sink.Add(sprite, toWorld); });
}

void GroundPatch::Preload() const {
  // A long band is shown from a larger copy, which would otherwise be made in the first frame, apart from the rest.
  if (shown_) return EachPiece([](const Sprite& sprite, const Affine& toWorld) { sprite.Preload(toWorld); });
  disc_.Preload();
  band_.Preload();
}

}  // namespace grubbin
