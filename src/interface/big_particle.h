#pragma once

#include "core/pool_element_behaviour.h"
#include "engine/base/color.h"

namespace grubbin {

class Sprite;
class SpriteRenderer;

/// One pooled sprite effect. It draws its look when it is taken, waits out its delay, and then lives by itself until
/// its kind puts it back.
class BigParticle : public PoolElementBehaviour {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;
  void OnDisabled() override;

  virtual void OnAwakeAndRegisterDelegates() {}
  virtual void ImmediatelyFinish() {}
  virtual void SetParticleOffset(Vec2 newOffset) { offset = newOffset; }
  virtual void SetParticleColor(Color newColor) { color = newColor; }
  virtual void SetParticleLifeTime(float time) { lifeTime = time; }
  virtual void SetParticleDelay(float time) { delay = time; }
  virtual void SetRadius([[maybe_unused]] float radius) {}
  virtual void SetParticlePosition(Vec3 position) { GetNode().SetPosition3(position + Vec3(offset, 0)); }
  virtual void SetParticleDirection(Vec2 newDirection) { direction = newDirection; }

  Ref<SpriteRenderer> spriteRenderer;
  float lifeTime = 0;
  Vec2 offset;
  Color color;

  float delay = 0;
  Vec2 direction;

 protected:
  /// When it is taken from its pool, before the manager's settings.
  virtual void OnUse() {}
  /// In every frame after the delay.
  virtual void Step() {}

  void SetAlpha(float alpha);
  /// Stores the colour and shows it at once.
  void ApplyColor(Color newColor);
  void Turn(float degrees);
  void Move(Vec2 distance) { GetNode().SetPosition(GetNode().Position() + distance); }
  static float RandomAngle();
  /// For `OnLoaded`: both throw.
  static void RequirePositive(float value, std::string_view field);
  static void RequirePictures(const std::vector<Sprite>& pictures);

  float timer_ = 0;
};

/// A particle that fades in, holds for its life time and fades out.
class FadingParticle : public BigParticle {
 public:
  void Describe(Fields& fields) override;

  Vec2 sizeRange{1, 1};
  float fadeInTime = 0.3f;
  float fadeOutTime = 0.3f;

 protected:
  /// Ages it and sets its alpha. False once it has gone back to its pool.
  bool StepEnvelope(float deltaTime, float peakAlpha = 1);
};

}  // namespace grubbin
