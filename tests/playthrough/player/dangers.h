#pragma once

#include <vector>

#include "enemies/enemy.h"

namespace grubbin {

/// What could hurt the hero in the next second, as far as it shows on the screen.
class Dangers {
 public:
  Dangers();

  /// The direction that is nearest to the wish without running into anything. Zero is to stand still.
  Vec2 SafestWay(Vec2 wish) const;
  /// Whether there is time to stop for a command or a poop.
  bool CanStandFor(float seconds) const;

 private:
  struct Zone {
    Vec2 centre{0};
    float radius = 0;
    float weight = 1;
    Vec2 velocity{0};
  };

  void AddEnemy(Ref<Enemy> enemy);
  float At(Vec2 place, float seconds) const;
  /// Of walking that way for a while, or up to a wall.
  float Along(Vec2 direction, float seconds) const;

  Vec2 hero_;
  float pace_;
  std::vector<Zone> zones_;
};

bool IsTrap(Ref<TileObject> object);
/// Alive, and neither a cow nor a boss's scenery.
bool IsHostile(Ref<Enemy> enemy);
bool IsBoss(Ref<Enemy> enemy);
/// The boss or boss's part whose fight has begun, or none.
Ref<Enemy> FightingBoss();

}  // namespace grubbin
