#pragma once

#include "engine/base/per_run.h"
#include "interface/big_particle.h"

namespace grubbin {

/// A twinkling star. The larger it is, the slower it spins.
class BigParticle_Sparkle : public FadingParticle {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnAwakeAndRegisterDelegates() override;
  /// Skips what is left of its hold, and lets it fade out.
  void ImmediatelyFinish() override { lifeTime = 0; }
  void SetParticleColor(Color newColor) override { ApplyColor(newColor.WithAlpha(0)); }

  /// The usual ranges for `ParticlesManager::CreateParticleSequenceSparks`.
  static Vec2 GetSequenceRadiusRange() { return *_sequenceRadiusRange; }
  static Vec2 GetSequenceIntervalRange() { return *_sequenceintervalRange; }

  static inline PerRun<Vec2> _sequenceRadiusRange{Vec2(1, 1)};
  static inline PerRun<Vec2> _sequenceintervalRange{Vec2(1, 1)};

  Vec2 angleSpeedRange{1, 1};
  Vec2 lifeTimeRange{1, 1};
  Vec2 sequenceRadiusRange{1, 1};
  Vec2 sequenceintervalRange{1, 1};

 private:
  void OnUse() override;
  void Step() override;

  float angleSpeed_ = 0;
};

}  // namespace grubbin
