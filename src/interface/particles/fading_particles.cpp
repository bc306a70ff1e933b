/*
 * Fades particles in and out. Aura, ghost and poop cloud leave their timing to StepEnvelope, and
 * move, sway or pulse only in frames where it returns true, while the ground hole counts its own
 * wait and fade. Particles are pooled, so OnUse has to set the starting alpha and whatever the
 * last use left behind.
 */
#include "interface/particles/fading_particles.h"

#include "core/globals.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "interface/play_state.h"

namespace grubbin {

using Globals::RandomFromTheRange;

void BigParticle_Aura::Describe(Fields& fields) {
  FadingParticle::Describe(fields);
  fields("speedRange", speedRange);
  fields("lifeTimeRange", lifeTimeRange);
}

void BigParticle_Aura::OnUse() {
  SetAlpha(0);
  lifeTime = RandomFromTheRange(lifeTimeRange);
  speed_ = RandomFromTheRange(speedRange);
  GetNode().SetLocalScale(RandomFromTheRange(sizeRange));
}

void BigParticle_Aura::Step() {
  if (StepEnvelope(kFrameTime)) Move({0, speed_ * kFrameTime});
}

void BigParticle_Poopghost::Describe(Fields& fields) {
  FadingParticle::Describe(fields);
  fields("flySpeed", flySpeed);
  fields("angleRange", angleRange);
  fields("wavingFrequency", wavingFrequency);
  fields("maxAlpha", maxAlpha);
}

void BigParticle_Poopghost::OnUse() {
  SetAlpha(0);
  GetNode().SetLocalRotation(0);
  GetNode().SetLocalScale(RandomFromTheRange(sizeRange));
}

void BigParticle_Poopghost::Step() {
  if (!StepEnvelope(kFrameTime, maxAlpha)) return;
  // The sway reads the common clock and not the ghost's age, so ghosts with the same
  // `wavingFrequency` turn in step.
  Turn(Radians(angleRange) * std::sin(wavingFrequency * Time::Now()));
  Move({0, flySpeed * kFrameTime});
}

void BigParticle_PoopCloud::Describe(Fields& fields) {
  FadingParticle::Describe(fields);
  fields("spritesList", spritesList);
  fields("sizeAmplitude", sizeAmplitude);
  fields("speedRange", speedRange);
  fields("maxAlpha", maxAlpha);
}

void BigParticle_PoopCloud::OnLoaded(std::string_view contentPath) {
  FadingParticle::OnLoaded(contentPath);
  RequirePictures(spritesList);
}

void BigParticle_PoopCloud::OnUse() {
  spriteRenderer->sprite = Random::Pick(spritesList);
  SetAlpha(0);
  speed_ = RandomFromTheRange(speedRange);
  scale_ = RandomFromTheRange(sizeRange);
}

void BigParticle_PoopCloud::Step() {
  if (!StepEnvelope(GameClockStep(), maxAlpha)) return;
  // Width and height change in opposite ways: with `scale_` 1 and `sizeAmplitude` 0.1 the cloud
  // swings between 1.1 by 0.9 and 0.9 by 1.1.
  const float breath = sizeAmplitude * std::sin(speed_ * timer_);
  GetNode().SetLocalScale({scale_ + breath, scale_ - breath});
}

void BigParticle_GroundHole::Describe(Fields& fields) {
  BigParticle::Describe(fields);
  fields("timeToFadeOut", timeToFadeOut);
}

void BigParticle_GroundHole::OnUse() {
  // A reused hole still holds 1 from its last fade, and would turn invisible and stop in its first
  // step.
  progress_ = 0;
  SetAlpha(1);
}

void BigParticle_GroundHole::Step() {
  timer_ += kFrameTime;
  // The fade comes after the life time and not within it: `lifeTime` 3 and `timeToFadeOut` 1 make
  // about 4 seconds in all.
  if (timer_ >= lifeTime) progress_ = StepProgress(progress_, timeToFadeOut);
  SetAlpha(1 - progress_);
  if (progress_ >= 1) StopUse();
}

}  // namespace grubbin
