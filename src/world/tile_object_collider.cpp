#include "world/tile_object_collider.h"

#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::array kCorners{Vec2i(-1, 1), Vec2i(1, 1), Vec2i(-1, -1), Vec2i(1, -1)};

}  // namespace

void TileObjectCollider::OnLoaded(std::string_view) {
  if (GetNode().GetComponentsInChildren<BoxCollider>().size() != kCorners.size() ||
      GetNode().GetComponentsInChildren<PolygonCollider>().size() != kCorners.size()) {
    throw std::runtime_error("needs four box colliders and four polygon colliders");
  }
}

void TileObjectCollider::OnCreated() {
  tileObjectParent_ = GetNode().Parent()->GetComponent<TileObject>();
  squareCorners_ = GetNode().GetComponentsInChildren<BoxCollider>();
  roundCorners_ = GetNode().GetComponentsInChildren<PolygonCollider>();
}

void TileObjectCollider::OnFirstActive() {
  UpdateState();
  if (tileObjectParent_) tileObjectParent_->onKilled.Add(this, &TileObjectCollider::OnKilledDelegate);
}

void TileObjectCollider::UpdateState() {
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
    SetCollider(corner, tile && (blocks({out.x, 0}) || blocks({0, out.y}) || blocks(out)));
  }
}

bool TileObjectCollider::IsCornerRound(int corner) const { return roundCorners_.at(corner)->IsEnabled(); }

bool TileObjectCollider::IfTileBlocking(Ref<Tile> tile) { return !tile || tile->IsBlocker(); }

void TileObjectCollider::SetCollider(int corner, bool squared) {
  squareCorners_[corner]->SetEnabled(squared);
  roundCorners_[corner]->SetEnabled(!squared);
}

void TileObjectCollider::OnKilledDelegate(Ref<TileObject>) {
  const Vec2i centre = tileObjectParent_->tileParent->GetCell();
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
