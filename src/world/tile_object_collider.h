#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace grubbin {

class BoxCollider;
class PolygonCollider;
class Tile;
class TileObject;

/// The shape of something that fills its cell. A corner is round towards open floor, so that walkers slide past it,
/// and square towards another blocker, so that the two join without a notch. It gives its node the eight colliders.
class TileObjectCollider : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override;

  void UpdateState();
  /// Chooses the corners again in the 3 x 3 cells around this one, whose blocking has changed.
  static void UpdateAround(const Tile& centre);
  /// Left-top, right-top, left-bottom and right-bottom are the corners 0 to 3.
  bool IsCornerRound(int corner) const;

 private:
  static bool IfTileBlocking(Ref<Tile> tile);
  void AddCorner(Vec2 out);
  void SetCollider(int corner, bool squared);
  void OnKilledDelegate(Ref<TileObject> perpetrator);

  /// How much of each edge a round corner takes.
  float cornerRadius_ = 0.45f;

  /// None on a wall tile.
  Ref<TileObject> tileObjectParent_;
  std::vector<Ref<BoxCollider>> squareCorners_;
  std::vector<Ref<PolygonCollider>> roundCorners_;
};

}  // namespace grubbin
