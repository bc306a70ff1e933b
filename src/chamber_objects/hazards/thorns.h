#pragma once

#include "chamber_objects/helpers.h"

namespace grubbin {

/// A patch that pricks everybody who stands in it.
class TileObject_Thorns : public TileObject {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

  int attackMinusHP = 1;
  int attackMinusHPForPlayer = 1;
  float radius = 0.75f;

 private:
  void Prick();

  int framesCounter_ = 0;
};

/// A bush that only a fire poop can get rid of.
class TileObject_ThornsFirepoop : public TileObject {
 public:
  /// Burnt, it comes back burnt: a stored death alone would leave the bush standing in the way.
  void OnAwakeAndRegisterDelegates() override { onGenerated.Add(this, &TileObject_ThornsFirepoop::ReplayStoredDeath); }
  bool CanSendPoopOnMe(Ref<TileObject> poop) override { return AcceptsFirePoop(*this, poop); }

 private:
  void ReplayStoredDeath() {
    if (dead) Kill(nullptr, kStoredDeath);
  }
};

}  // namespace grubbin
