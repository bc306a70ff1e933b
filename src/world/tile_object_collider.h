#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace grubbin {

class BoxCollider;
class PolygonCollider;
class Tile;
class TileObject;

/// The shape of something that fills its cell. A corner is round towards open floor, so that walkers slide past it,
/// and square towards another blocker, so that the two join without a notch.
class TileObjectCollider : public Component {
 public:
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;
  void OnFirstActive() override;

  void UpdateState();
  /// Left-top, right-top, left-bottom and right-bottom are the corners 0 to 3.
  bool IsCornerRound(int corner) const;

 private:
  static bool IfTileBlocking(Ref<Tile> tile);
  void SetCollider(int corner, bool squared);
  void OnKilledDelegate(Ref<TileObject> perpetrator);

  /// None on a wall tile.
  Ref<TileObject> tileObjectParent_;
  std::vector<Ref<BoxCollider>> squareCorners_;
  std::vector<Ref<PolygonCollider>> roundCorners_;
};

}  // namespace grubbin
