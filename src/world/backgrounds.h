#pragma once

#include <vector>

#include "core/singleton_behaviour.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace grubbin {

class SpriteRenderer;

/// A kind of background: the ground under a region's chambers, and what lies around them. Its id is its path under
/// "Elements/".
class BackgroundTileExtension : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;

  /// A block always gets the same one.
  virtual const Sprite& GetSpriteAt(int x, int y) const;

  /// They fill a block, and meet each other without a seam.
  std::vector<Sprite> sprites;

  // The chamber's first kind decides these.

  /// What crowds around the floor: tall things, and low ones where those would hide it.
  std::vector<Sprite> scenery;
  std::vector<Sprite> lowScenery;
  /// Walls rather than growth: a piece on every cell, square to the grid and of one size, so that neighbours join.
  bool sceneryInRows = false;
  Color ambientColor{0.72f, 0.76f, 0.84f, 1};
};

class BackgroundTileExtension_Standard : public BackgroundTileExtension {};

/// The background of one block of cells.
class BackgroundTile : public Component {
 public:
  /// The edge of a block.
  static constexpr int kCells = 4;
  /// Along each side of the grid.
  static constexpr int kBlocks = 64;
  static Vec2 CentreOf(Vec2i block);

  void OnCreated() override;

  void SetAndUse(int x, int y, const BackgroundTileExtension& kind);
  void SetUnusedTile();

  Ref<SpriteRenderer> spriteRenderer;
  bool inUse = false;
  int globalX = 0;
  int globalY = 0;
};

/// Shows a background under every block that holds floor. It comes after the world in the scene, since it needs the
/// finished grid.
class BackgroundsPool : public SingletonBehaviour<BackgroundsPool> {
 public:
  void Describe(Fields& fields) override;
  void OnFirstActive() override;

  /// The first that is not in use, or a new one.
  Ref<BackgroundTile> GetTile();
  /// Whether a block gets a shown background: it holds floor, a tile that is not barrier, and has a record.
  static bool Shows(Vec2i block);

  Ref<BackgroundTile> backgroundTile;
  std::vector<Ref<BackgroundTile>> tiles;
};

}  // namespace grubbin
