#pragma once

#include <vector>

#include "enemies/enemy.h"

namespace grubbin {

/// Never fights, but now and then shakes and lets a creature out, up to a limit of live ones.
class Enemy_BreedingNest : public Enemy {
 public:
  GRUBBIN_BIND_STATES(State, Frozen_Enter, Dead_Enter);

  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  bool CanHurtTileObject(Ref<TileObject> target) override;

  void ChamberPatrolIdle_Enter() override { SetPositionWithOffset(Vec2(0)); }
  void ChamberPatrolIdle_Update() override;
  void Breed_Enter() { timer = 0; }
  void Breed_Update();
  void AwareOfTarget_Enter() override { ChangeState(State::ChamberPatrolIdle); }

  std::vector<Ref<Enemy>> breedingEnemyTypes;
  float breedingTime = 10;
  int maxBreadedEnemies = 3;
  /// So many breedings come without the wait.
  int breedOnStart = 0;

  /// The dead leave it only while the nest is on screen.
  std::vector<Ref<Enemy>> breadedEnemies;
  float timer = 0;

 private:
  void SetPositionWithOffset(Vec2 offset) { GetNode().SetPosition(generatedPosition + offset); }
  std::vector<Ref<Tile>> FreeNeighbours() const;
  void Breed();
  Sequence StartEnemySequence(Ref<Enemy> child, Ref<Tile> tile);
};

}  // namespace grubbin
