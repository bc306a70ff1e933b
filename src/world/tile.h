#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/pool_element_behaviour.h"
#include "engine/base/color.h"
#include "world/chamber_low.h"

namespace grubbin {

class BoxCollider;
class SpriteRenderer;
class TileMechanic;
class TileObject;
class TileObjectCollider;

inline constexpr std::string_view kEmptyTileId = "Empty";
inline constexpr std::string_view kBarrierTileId = "Tiles/Barrier";

/// Who asks whether a tile blocks. By default it is anybody on foot.
struct BlockerQuery {
  /// The object on this node does not count.
  Ref<Node> explicitObject{};
  std::uint32_t layersToIgnore = 0;
  bool playerIsBlocking = false;
  bool isFlying = false;
  bool isLooking = false;
};

/// One cell of the grid: a kind of ground or wall, and the tile objects that stand on it.
class Tile : public PoolElementBehaviour {
 public:
  /// Smaller is in front: what stands lower on the screen, and then what stands further right.
  static constexpr float CalculateZ(float x, float y, float yOffset = 0) { return y - x / 100 + yOffset; }

  void Describe(Fields& fields) override;
  void OnCreated() override;

  /// Takes its place and creates the objects that are stored on it.
  void Create(int gX, int gY, const TileLow& tileLow);
  void SetPositionFrom(int x, int y);
  void CopyPositionFrom(const Tile& other);
  Vec2 GetPosition() const { return GetNode().Position(); }
  Vec2i GetCell() const { return {globalX, globalY}; }

  bool IsBlocker(const BlockerQuery& query = {}) const;
  void SetBlockerState(bool blocker) { isBlocker = blocker; }
  bool IsBarrier() const { return elementId == kBarrierTileId; }

  void AddTileObject(Ref<TileObject> tileObject, bool duringGameplay);
  void RemoveTileObject(Ref<TileObject> tileObject);
  void CopyTileObjectsFrom(const Tile& other) { tileObjects = other.tileObjects; }
  void DestroyTileObjects();
  void OnCreateBarrierTile(Ref<TileObject> tileObject);
  const std::vector<Ref<TileObject>>& GetTileObjects() const { return tileObjects; }
  Ref<TileObject> GetTileObjectWith(std::string_view id) const;
  bool IsTileWithPoop() const;

  void UpdateSpeedModificator();
  float GetTileSpeedModificator() const { return tileSpeedModificator; }

  const TileLow& GetTileLow() const { return myTileLow; }
  Ref<TileMechanic> GetMechanic() const { return tileMechanic; }
  Ref<TileObjectCollider> GetTileObjectCollider() const { return tileObjectCollider; }
  Ref<SpriteRenderer> GetSpriteRenderer() const { return spriteRenderer; }
  static constexpr Color GetMapColor() { return Color::Grey(0.75f); }

  /// The ground itself blocks, whatever stands on it.
  bool isBlocker = false;
  bool showGroundCursor = true;

  Ref<SpriteRenderer> spriteRenderer;
  Ref<BoxCollider> myCollider;
  Ref<TileObjectCollider> tileObjectCollider;
  Ref<TileMechanic> tileMechanic;
  int globalX = 0;
  int globalY = 0;
  TileLow myTileLow;
  /// In the order of their arrival.
  std::vector<Ref<TileObject>> tileObjects;
  float tileSpeedModificator = 1;

 private:
  void CreateTileObject(const StoredKeys& stored);
};

}  // namespace grubbin
