#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "interface/big_particle.h"

namespace grubbin {

/// A particle that starts at a random size and angle, spins, and heads off in a random direction.
class SpinningParticle : public BigParticle {
 public:
  void Describe(Fields& fields) override;

  Vec2 sizeRange{1, 1};
  Vec2 angleSpeedRange{1, 1};

 protected:
  void OnUse() override;
  /// Turns it, and moves the progress on through a life of `duration` seconds.
  void Advance(float duration);

  float progress_ = 0;
  float scale_ = 1;

 private:
  float angleSpeed_ = 0;
};

/// A puff that drifts away just behind the hero, and thins out.
class BigParticle_Dust : public SpinningParticle {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void SetParticleColor(Color newColor) override { ApplyColor(newColor); }

  std::vector<Sprite> spritesList;
  Vec2 lifetimeRange{1, 1};
  Vec2 speedRange{1, 1};
  float maxAlpha = 1;

 protected:
  void OnUse() override;
  void Step() override;

 private:
  float speed_ = 0;
};

/// Dust in a colour of its own, whatever the caller asks for.
class BigParticle_Fart : public BigParticle_Dust {
 public:
  void Describe(Fields& fields) override;

  Color fartColor{0, 1, 0, 1};

 private:
  void Step() override;
};

/// A shard of a burst, which shrinks as it flies.
class BigParticle_Denominator : public SpinningParticle {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void SetParticleColor(Color newColor) override { ApplyColor(newColor.WithAlpha(1)); }

  Vec2 speedRange{1, 1};
  Vec2 lifeTimeRange{1, 1};

 private:
  void OnUse() override;
  void Step() override;

  Vec2 velocity_;
};

/// A chunk that is thrown along the arc of a drop, and lies where it lands until the scene ends.
class BigParticle_Gut : public SpinningParticle {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void SetParticleColor(Color newColor) override { ApplyColor(newColor.WithAlpha(1)); }
  void SetParticlePosition(Vec3 position) override;
  void SetRadius(float radius) override;

  std::vector<Sprite> spritesList;
  Vec2 radiusRange{1, 1};

 private:
  void OnUse() override;
  void Step() override;

  float radius_ = 1;
  Vec2 start_;
  Vec2 target_;
};

/// A ripple that drifts left over water.
class BigParticle_Wave : public BigParticle {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void SetParticlePosition(Vec3 position) override;

  float swimDistance = 1;

 private:
  void OnUse() override;
  void Step() override;

  float progress_ = 0;
  Vec2 start_;
};

}  // namespace grubbin
