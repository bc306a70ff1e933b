#pragma once

#include "engine/scene/ref.h"

namespace grubbin {

class Enemy;
class Node;
class Player;
class Poop;
class TileObject;

/// What a mover or an attacker goes for: at most one of the hero, a poop, a tile object, an enemy or a bare point.
/// Moves and attacks keep the address of the one they are given and see its later changes, so that one is a field of
/// the mover or attacker.
class GameplayTarget {
 public:
  void SetPlayer();
  void SetPoop(Ref<Poop> poop) { Only(poopTarget, poop); }
  void SetTileObject(Ref<TileObject> tileObject) { Only(tileObjectTarget, tileObject); }
  void SetEnemy(Ref<Enemy> enemy) { Only(enemyTarget, enemy); }
  void SetPointHelper(Ref<Node> point) { Only(pointHelperTarget, point); }
  void Clear() { *this = {}; }
  void CopyFrom(const GameplayTarget& other) { *this = other; }

  Ref<Player> GetPlayer() const { return playerTarget; }
  Ref<Poop> GetPoop() const { return poopTarget; }
  Ref<TileObject> GetTileObject() const { return tileObjectTarget; }
  Ref<Enemy> GetEnemy() const { return enemyTarget; }
  Ref<Node> GetPointHelper() const { return pointHelperTarget; }
  /// The poop, tile object or enemy, whichever it is.
  Ref<TileObject> GetAnyTileObject() const;

  bool IsPlayer() const { return static_cast<bool>(playerTarget); }
  bool IsPoop() const { return static_cast<bool>(poopTarget); }
  bool IsTileObject() const { return static_cast<bool>(tileObjectTarget); }
  bool IsEnemy() const { return static_cast<bool>(enemyTarget); }
  bool IsPointHelper() const { return static_cast<bool>(pointHelperTarget); }

  Ref<Node> GetTargetAsSceneObject() const;
  /// The node that counts as the target's body.
  Ref<Node> GetTrueColliderTargetAsSceneObject() const;
  float GetDistanceAroundTarget(bool ignoreTargetDistanceAround = false) const;
  /// False for a bare point.
  bool IsTargetAlive() const;
  /// A dead enemy still counts; a dead poop or tile object does not.
  bool HasAnyTarget() const;
  bool IsTileObjectButton() const;

  Ref<Player> playerTarget;
  Ref<Poop> poopTarget;
  Ref<TileObject> tileObjectTarget;
  Ref<Enemy> enemyTarget;
  Ref<Node> pointHelperTarget;

 private:
  template <class T>
  void Only(Ref<T>& slot, Ref<T> value) {
    Clear();
    slot = value;
  }
};

}  // namespace grubbin
