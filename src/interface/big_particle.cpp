/*
 * Carries a pooled sprite effect through one life. Being taken from the pool resets timer_ and
 * calls the kind's OnUse; Update then counts down the delay and hands over to Step, which a
 * subclass fills in. FadingParticle offers StepEnvelope for that step: it turns age into alpha and
 * puts the particle back at the end.
 */
#include "interface/big_particle.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"

namespace grubbin {

void BigParticle::Describe(Fields& fields) {
  PoolElementBehaviour::Describe(fields);
  fields("spriteRenderer", spriteRenderer);
  fields("lifeTime", lifeTime);
  fields("offset", offset);
  fields("color", color);
}

void BigParticle::OnCreated() {
  onUse.Add(this, [this] {
    timer_ = 0;
    OnUse();
  });
  OnAwakeAndRegisterDelegates();
}

void BigParticle::Update() {
  if (!inUse) return;
  delay -= kFrameTime;
  if (delay < 0) Step();
}

// One that hangs on another object ends when that is pooled, instead of showing up in the object's next life.
void BigParticle::OnDisabled() {
  if (inUse) StopUse();
}

// Replaces the stored alpha rather than scaling it, so an authored alpha does not survive the
// first call.
void BigParticle::SetAlpha(float alpha) { ApplyColor(color.WithAlpha(alpha)); }

void BigParticle::ApplyColor(Color newColor) { spriteRenderer->color = color = newColor; }

void BigParticle::Turn(float degrees) { GetNode().SetLocalRotation(GetNode().LocalRotation() + degrees); }

float BigParticle::RandomAngle() { return Random::Range(0.0f, 360.0f); }

void BigParticle::RequirePositive(float value, std::string_view field) {
  if (value <= 0) throw std::invalid_argument(fmt::format("{} must be above 0", field));
}

void BigParticle::RequirePictures(const std::vector<Sprite>& pictures) {
  if (pictures.empty()) throw std::invalid_argument("a particle of this kind needs a list of pictures");
}

void FadingParticle::Describe(Fields& fields) {
  BigParticle::Describe(fields);
  fields("sizeRange", sizeRange);
  fields("fadeInTime", fadeInTime);
  fields("fadeOutTime", fadeOutTime);
}

bool FadingParticle::StepEnvelope(float deltaTime, float peakAlpha) {
  timer_ += deltaTime;
  const float timeLeft = fadeInTime + lifeTime + fadeOutTime - timer_;
  if (timeLeft < 0) {
    StopUse();
    return false;
  }
  float envelope = 1;
  // With 0.3, 1 and 0.3 seconds, an age of 0.15 gives half the peak alpha, and so does 1.45, when
  // 0.15 is left. A fade time of 0 skips its branch, so nothing is divided by it.
  if (timer_ < fadeInTime) {
    envelope = timer_ / fadeInTime;
  } else if (timeLeft < fadeOutTime) {
    envelope = timeLeft / fadeOutTime;
  }
  SetAlpha(peakAlpha * envelope);
  return true;
}

}  // namespace grubbin
