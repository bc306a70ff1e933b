#pragma once

#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {

/// A piece of a tile that reaches over to a neighbour, such as a fence's rails. It shows only while that neighbour is
/// of the same kind.
class TileJoint : public Component {
 public:
  void Describe(Fields& fields) override { fields("towards", towards_); }

  void OnFirstActive() override {
    const Ref<Tile> tile = GetNode().GetComponentInParent<Tile>();
    const Ref<Tile> neighbour = World::GetTileAtTiledPosition(tile->GetCell() + towards_);
    if (neighbour && neighbour->elementId == tile->elementId) {
      neighbour->onStopUse.Add(this, [this] { GetNode().SetActive(false); });
    } else {
      GetNode().SetActive(false);
    }
  }

 private:
  Vec2i towards_{1, 0};
};

}  // namespace grubbin
