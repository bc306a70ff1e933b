#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace grubbin {

class Player;
class TileObject;
class TileObjectModificators;

/// A timed status effect on one tile object or on the hero. The base slows and tints its owner; the kinds in effects/
/// do more. Its time is the game clock's.
class Modificator : public Component {
 public:
  /// For `timer` and `speedMultiplier`.
  static constexpr float kEndless = -1;
  static constexpr float kNoSpeedChange = -1;

  void Describe(Fields& fields) override;
  void Update() override;

  /// Binds the owner. A time of 0 is `durationTime`.
  void StartWith(Ref<TileObject> owner, float timerNotDefault);
  void StartWith(Ref<Player> owner, float timerNotDefault);
  /// Its name in lower case.
  const std::string& GetId();
  void RestartTimer() { timer = durationTime; }
  float GetTimer() const { return timer; }
  bool IsActive() const;
  void RemoveThisModificator();

  /// The damage that the owner deals passes through this.
  virtual int ModifyMinusHp(int minusHp) { return minusHp; }
  virtual bool CanBeAdded([[maybe_unused]] Ref<TileObject> to) { return true; }
  virtual bool CanBeAddedToPlayer() { return true; }
  /// The owner is dead, and the effect is about to be removed.
  virtual void OnDeadModificator() {}
  /// It has removed itself. An effect that is ended early does not get this.
  virtual void OnTimeOutModificator() {}
  virtual void UpdateModificator() {}
  virtual void StartModificator();
  virtual void EndModificator();

  Sprite icon;
  float durationTime = 10;
  float speedMultiplier = 1;
  Color colorizeObject = kWhite;
  /// The strength of Power, which the power fart sets.
  float multiplyValue = 1;
  bool removeOnHeal = false;

  float timer = 0;
  /// Exactly one of the two is set.
  Ref<TileObject> myTileObject;
  Ref<Player> myPlayer;
  std::string id;

 private:
  void SetParameters(float timerNotDefault);
  bool IsOwnerDead() const;
  Ref<TileObjectModificators> OwnersList() const;
};

}  // namespace grubbin
