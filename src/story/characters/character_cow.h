#pragma once

#include <string>
#include <vector>

#include "enemies/enemy.h"

namespace grubbin {

/// Grazes, moos and steps about its pasture. It is an enemy only so that it can be hit, frozen and hunted.
class Character_Cow : public Enemy {
 public:
  GRUBBIN_BIND_STATES(State, Frozen_Enter);

  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

  void ChamberPatrolIdle_Enter() override;
  void ChamberPatrolIdle_Update() override;
  void ChamberPatrolWalk_Enter() override;
  void ChamberPatrolWalk_Update() override;

  std::string GetDirectionAnimationName(std::string_view name) const;

  /// The element ids of the ground objects that make a tile part of the pasture,
  std::vector<std::string> walkOnlyOnThisTileObjects;
  /// and of those among them that count although they block.
  std::vector<std::string> canWalkOnBlockersWithId;
  /// Only the first stays under its remains.
  std::vector<Ref<Node>> cowShadows;
  float lookForEnemiesOptimizationTime = 0.5f;
  float distanceFromWhichEnemiesCanSeeTheCow = 3;

 private:
  void OnGeneratedCow();
  void Moo();
  void LookForEnemies();
  bool CanStepOnto(const Tile& tile) const;

  std::vector<Ref<Character_Cow>> cowsOnMap_;
  std::string directionName_ = "left";
  Vec2 startPos_{0};
  Vec2 targetPos_{0};
  float cowIdleTimer_ = 0;
  float moooTimer_ = 0;
  float stepTimer_ = 0;
  float lookForEnemiesOptimizationTimer_ = 0;
};

}  // namespace grubbin
