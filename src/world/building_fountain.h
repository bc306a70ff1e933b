#pragma once

#include "story/character.h"

namespace grubbin {

/// Heals the hero who drinks from it and recharges his farts. It is dirty, and hurts, while it counts as dead.
class Building_Fountain : public Character {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  bool CanShowExplanationMark() override;

  bool IsFountainClean() const { return !dead; }
  Color GetWaterColor() const { return dead ? dirtyWaterColor_ : cleanWaterColor_; }
  void SetFountainDirty() { ShowWater(false); }
  void SetFountainClean() { ShowWater(true); }
  void UpdateFountaineState() { ShowWater(IsFountainClean()); }

 private:
  void ShowWater(bool clean);
  void OnGeneratedDelegate();
  void OnUpdateDelegate();
  Sequence HealSequence(bool dirty);

  Ref<Node> cleanMeshSceneObject_;
  Ref<Node> dirtyMeshSceneObject_;
  Ref<Node> helperWaterPosition_;
  float waterParticleInterval_ = 0.4f;
  Color cleanWaterColor_;
  Color dirtyWaterColor_;
  /// Nobody drinks from that one, and it is dirty until the well has been cleaned.
  bool elfCastleFountain_ = false;

  float time_ = 0;
  bool healInProgress_ = false;
};

}  // namespace grubbin
