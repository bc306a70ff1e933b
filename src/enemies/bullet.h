#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/pool_element_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/per_run.h"
#include "world/gameplay_target.h"

namespace grubbin {

class Pool;
class SpriteRenderer;
class Tile;

/// A pooled projectile. It does no damage itself: it tells its shooter what it hit.
class Bullet : public PoolElementBehaviour {
 public:
  /// The bullet has ended by then, but its fields can still be read.
  using HitAction = std::function<void(Bullet&, GameplayTarget& hit)>;
  /// Comes at every end, before the hit action.
  using FinishedAction = std::function<void()>;

  /// A shooter's own pool, under the world's node for bullets.
  static Ref<Pool> CreatePool(Ref<Bullet> bulletTemplate);

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;
  void OnDestroyed() override;
  void Update() override;

  /// Flies in a direction. `angleOffset` is in degrees.
  void StartBulletWith(Ref<TileObject> parent, Vec2 startPos, Vec2 startDirection, HitAction targetAchieved,
                       float maxDist, FinishedAction finished = {}, float angleOffset = 0);
  /// Flies from the shooter's throw point at a copy of the target.
  void StartBulletWith(Ref<TileObject> parent, const GameplayTarget& target, HitAction targetAchieved, float maxDist,
                       FinishedAction finished = {}, float angleOffset = 0);

  /// Ends it as a miss. One that has ended already only bursts again.
  void OnHitNothing();

  /// Both for the sprite.
  void SetScale(float scale);
  void SetColor(Color color);
  Ref<Tile> GetTileUnder() const { return tileUnder; }
  Ref<TileObject> GetParentTileObject() const { return parentBulletTileObject; }
  Vec2 GetPosition() const { return GetNode().Position(); }

  /// Those in flight.
  static inline PerRun<std::vector<Ref<Bullet>>> bulletsActive;

  // Authored

  /// It flies over walls and bystanders, and ends only at its target or its range.
  bool poopBullet = false;
  bool autoAim = false;
  float aimPower = 1;
  bool canHitPlayer = false;
  bool canHitPoops = false;
  bool canHitEnemies = false;
  float multiplyDelattimeOnGameplayPause = 0;
  bool angleAutoOrientation = false;
  float speed = 0;
  float ofsetTargetY = 0;
  float hurtRange = 0.25f;
  float maxDistance = 4;
  Color particlesColor = kWhite;
  Ref<SpriteRenderer> spriteRenderer;
  /// It is drawn at its shooter's depth.
  Ref<Node> meshSceneObject;

  // In flight

  /// None after a start in a direction.
  std::optional<GameplayTarget> gameplayTarget2;
  Ref<TileObject> parentBulletTileObject;
  Vec2 direction{0};
  Vec2 startPosition{0};
  Vec2 targetPosition{0};
  float distance = 0;
  int framesCounter = 0;
  Ref<Tile> tileUnder;
  /// Walls stop it only once it has been over open floor.
  Ref<Tile> firstTile;

 protected:
  virtual void OnStartWith([[maybe_unused]] const Node& target) {}
  virtual void OnStartWith([[maybe_unused]] Vec2 startDirection) {}
  virtual bool CanHitThis([[maybe_unused]] TileObject& find) { return true; }
  virtual void OnUpdateFrame();

  /// For art that points left.
  void TurnTailTo(Vec2 heading);

 private:
  void Launch(Ref<TileObject> parent, Vec2 from, HitAction targetAchieved, float maxDist, FinishedAction finished);
  Ref<Node> TargetBody() const;
  void Fly(float deltaTime);
  void HomeIn(float deltaTime);
  /// Tells whether the bullet has ended.
  bool TestHit(Vec2 point);
  std::optional<GameplayTarget> FindBystander(Vec2 point);
  void FinishBullet();
  void OnHitGameplayTarget(GameplayTarget hit);

  HitAction actionOnTargetAchieved_;
  FinishedAction actionOnFinished_;
};

}  // namespace grubbin
