#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace grubbin {

class SpriteRenderer;
class Tile;
class TileObject;

/// Gives a kind of tile a look or behaviour of its own.
class TileMechanic : public Component {
 public:
  virtual void OnAwake(Ref<Tile> tile) { parentTile = tile; }

  Ref<Tile> parentTile;
};

/// Shows one of several pictures, chosen at random, and can shake.
class TileMechanic_Ground : public TileMechanic {
 public:
  void Describe(Fields& fields) override;
  void OnAwake(Ref<Tile> tile) override;

  void SetOffsetTotal(Vec2 offset);
  Sequence EarthQuake();

  std::vector<Sprite> sprites;

 private:
  std::vector<Ref<SpriteRenderer>> spriteRenderes_;
};

/// Turns whatever stands on a barrier tile into darkened scenery.
class TileMechanic_Barrier : public TileMechanic {
 public:
  void Describe(Fields& fields) override;
  void OnFirstActive() override;

  void PrepareTileObjects(TileObject& object) const;
  void SetBarrierSortZ(TileObject& object) const;

  Sprite spriteQuad;
  Color tileObjectOnBarrierColor = Color::Grey(0.5f);
};

}  // namespace grubbin
