#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

// Components that serve the developers. They act only where someone puts them into a scene.
namespace grubbin {

class SpriteRenderer;
class Text;
class Tile;
class TileObject;

/// A faint overlay on one tile.
class DebugTile : public Component {
 public:
  void OnCreated() override;
  void Update() override;

  void SetColor(Color color);
  void SetHightlighted();
  void SetDefault();

  Ref<SpriteRenderer> sp;
  Ref<Tile> tile;
  bool highlight = false;
};

/// The catalogue of everything that a chamber can be made of.
class WorldEditorAllTypes : public Component {
 public:
  void OnCreated() override;

  static const std::vector<Ref<Tile>>& GetAllTiles() { return *allTiles; }
  static const std::vector<Ref<TileObject>>& GetAllTileObjects() { return *allTileObjects; }
  static std::vector<std::string> GetTileObjectsKinds();
  static std::vector<Ref<TileObject>> GetTileObjectsWithKind(std::string_view kind) {
    return tileObjectsDict->Get(kind);
  }
  /// A tile keeps its first icon.
  static void SetTileIcon(const Tile& tile, const Sprite& icon);
  static Sprite GetTileIcon(const Tile& tile);

  int loadedCounter = 0;

 private:
  static inline PerRun<std::vector<Ref<Tile>>> allTiles;
  static inline PerRun<std::vector<Ref<TileObject>>> allTileObjects;
  static inline PerRun<OrderedMap<std::vector<Ref<TileObject>>>> tileObjectsDict;
  static inline PerRun<OrderedMap<Sprite>> tileIconsDict;
};

/// Plays the running conversation's text ids into its node's label, stepping with the space bar.
class Example1 : public Component {
 public:
  void OnCreated() override;

  void UpdateTexts();

  Ref<Text> text;

 private:
  Sequence ConsoleSequence();
};

}  // namespace grubbin
