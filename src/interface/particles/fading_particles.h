#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "interface/big_particle.h"

namespace grubbin {

/// A sign that rises from whoever is healed, frozen or strengthened.
class BigParticle_Aura : public FadingParticle {
 public:
  void Describe(Fields& fields) override;
  void SetParticleColor(Color newColor) override { ApplyColor(newColor.WithAlpha(0)); }

  Vec2 speedRange{1, 1};
  Vec2 lifeTimeRange{1, 1};

 private:
  void OnUse() override;
  void Step() override;

  float speed_ = 0;
};

/// What sways up to heaven when a poop dies.
class BigParticle_Poopghost : public FadingParticle {
 public:
  void Describe(Fields& fields) override;
  void SetParticleColor(Color newColor) override { ApplyColor(newColor.WithAlpha(0)); }

  float flySpeed = 1;
  float angleRange = 30;
  float wavingFrequency = 1;
  float maxAlpha = 0.5f;

 private:
  void OnUse() override;
  void Step() override;
};

/// A harmless stink that breathes in place, and stands still during a pause.
class BigParticle_PoopCloud : public FadingParticle {
 public:
  BigParticle_PoopCloud() { fadeInTime = fadeOutTime = 1; }

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void SetParticlePosition(Vec3 position) override { GetNode().SetPosition3(position); }

  std::vector<Sprite> spritesList;
  float sizeAmplitude = 0.1f;
  Vec2 speedRange{1, 1};
  float maxAlpha = 1;

 private:
  void OnUse() override;
  void Step() override;

  float speed_ = 0;
  float scale_ = 1;
};

/// A mark on the ground that stays for its life time and then fades.
class BigParticle_GroundHole : public BigParticle {
 public:
  void Describe(Fields& fields) override;

  float timeToFadeOut = 1;

 private:
  void OnUse() override;
  void Step() override;

  float progress_ = 0;
};

}  // namespace grubbin
