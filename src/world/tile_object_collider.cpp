/*
 * Gives each corner of a cell a square and a rounded collider and keeps one of the pair enabled,
 * or neither once the parent object is dead. Both are built once on creation; after that
 * UpdateState only switches between them by looking at the neighbouring cells. A kill goes through
 * OnKilledDelegate to UpdateAround, because the corners of the neighbours depend on this cell too.
 */
#include "world/tile_object_collider.h"

#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {
namespace {

// The place in this list is also the index into squareCorners_ and roundCorners_, so all three
// must keep one order.
constexpr std::array kCorners{Vec2i(-1, 1), Vec2i(1, 1), Vec2i(-1, -1), Vec2i(1, -1)};
constexpr float kHalfCell = World::tileSize / 2;
constexpr int kArcSteps = 3;

}  // namespace

void TileObjectCollider::Describe(Fields& fields) { fields("cornerRadius", cornerRadius_); }

void TileObjectCollider::OnCreated() {
  tileObjectParent_ = GetNode().Parent()->GetComponent<TileObject>();
  for (const Vec2i out : kCorners) AddCorner(Vec2(out));
}

void TileObjectCollider::AddCorner(Vec2 out) {
  const Ref<BoxCollider> box = squareCorners_.emplace_back(GetNode().AddComponent<BoxCollider>());
  box->SetSize(Vec2(kHalfCell));
  box->SetOffset(out * kHalfCell / 2.0f);

  std::vector<Vec2> outline{Vec2(0), out * Vec2(kHalfCell, 0)};
  for (int step = 0; step <= kArcSteps; ++step) {
    const Vec2 direction = DirectionOf(kPi / 2 * static_cast<float>(step) / kArcSteps);
    // The arc's centre lies one radius in from both edges. With a half cell of 0.5 and a radius of
    // 0.45 that is 0.05, and the arc runs between (0.5, 0.05) and (0.05, 0.5) before the signs of
    // out mirror it.
    outline.push_back(out * (Vec2(kHalfCell - cornerRadius_) + direction * cornerRadius_));
  }
  outline.push_back(out * Vec2(0, kHalfCell));
  const Ref<PolygonCollider> polygon = roundCorners_.emplace_back(GetNode().AddComponent<PolygonCollider>());
  polygon->SetPoints(std::move(outline));
  polygon->SetEnabled(false);
}

void TileObjectCollider::OnFirstActive() {
  UpdateState();
  if (tileObjectParent_) tileObjectParent_->onKilled.Add(this, &TileObjectCollider::OnKilledDelegate);
}

void TileObjectCollider::UpdateState() {
  // Before its creation step (a chamber being built) it has no colliders yet, and its first activation chooses.
  if (squareCorners_.size() != kCorners.size()) return;
  if (tileObjectParent_ && tileObjectParent_->dead) {
    for (const auto& box : squareCorners_) box->SetEnabled(false);
    for (const auto& polygon : roundCorners_) polygon->SetEnabled(false);
    return;
  }

  const Ref<Tile> tile =
      tileObjectParent_ ? tileObjectParent_->tileParent : World::GetTileAtPosition(GetNode().Position());
  const auto blocks = [tile](Vec2i step) {
    return IfTileBlocking(World::GetTileAtTiledPosition(tile->GetCell() + step));
  };
  for (int corner = 0; corner < Count(kCorners); ++corner) {
    const Vec2i out = kCorners[corner];
    // Without a tile the test stops before blocks, which would read it, and the corners are round.
    // A blocker to the right squares corners 1 and 3, whose out has x = 1.
    SetCollider(corner, tile && (blocks({out.x, 0}) || blocks({0, out.y}) || blocks(out)));
  }
}

bool TileObjectCollider::IsCornerRound(int corner) const { return roundCorners_.at(corner)->IsEnabled(); }

// A missing tile counts as a blocker, so corners at the world's edge are square.
bool TileObjectCollider::IfTileBlocking(Ref<Tile> tile) { return !tile || tile->IsBlocker(); }

void TileObjectCollider::SetCollider(int corner, bool squared) {
  squareCorners_[corner]->SetEnabled(squared);
  roundCorners_[corner]->SetEnabled(!squared);
}

void TileObjectCollider::OnKilledDelegate(Ref<TileObject>) {
  if (tileObjectParent_->tileParent) UpdateAround(*tileObjectParent_->tileParent);
}

void TileObjectCollider::UpdateAround(const Tile& centreTile) {
  const Vec2i centre = centreTile.GetCell();
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(centre + Vec2i(dx, dy));
      if (!tile) continue;
      if (tile->tileObjectCollider) tile->tileObjectCollider->UpdateState();
      for (const Ref<TileObject>& object : tile->tileObjects) {
        if (object && object->tileObjectCollider) object->tileObjectCollider->UpdateState();
      }
    }
  }
}

}  // namespace grubbin
