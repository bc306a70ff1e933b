#pragma once

#include "support/game/playtest.h"

namespace grubbin {

/// Plays as a person with a mouse does, with the on-screen joystick. It reads the game's state to decide where to
/// press, and never writes it. An operation that cannot be done throws, and says where the hero stood.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(Playtest& game) : game_(game) {}

  void SkipCutscene();
  /// Reads talks, cards and scrolls away, and follows the hint at the poop button, until the hero is free.
  void Settle();

  /// Stops within `reach` of the place.
  void WalkTo(Vec2 place, float reach = 0.5f);
  /// Walks near enough to tap it, taps it, and sees what follows through.
  void Touch(Ref<TileObject> object);
  void Collect(Ref<TileObject> item);
  void MakePoop();
  /// Sends the squad at it from as far away as it can be seen, until it is dead.
  void Destroy(Ref<TileObject> target);

 private:
  bool IsFree() const;
  void Approach(Ref<TileObject> object);
  void Steer(Vec2 place, const std::function<bool()>& arrived);
  Vec2 NextWaypoint(Vec2 place) const;
  [[noreturn]] void GiveUp(std::string_view what) const;

  Playtest& game_;
};

}  // namespace grubbin
