/*
 * Gives each use of a fading sprite a random life time, size and starting angle, with a spin
 * derived from the size. It also copies its authored sequence ranges into static values, which can
 * be read without an instance.
 */
#include "interface/big_particle_sparkle.h"

#include "core/globals.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"

namespace grubbin {

void BigParticle_Sparkle::Describe(Fields& fields) {
  FadingParticle::Describe(fields);
  fields("angleSpeedRange", angleSpeedRange);
  fields("lifeTimeRange", lifeTimeRange);
  fields("sequenceRadiusRange", sequenceRadiusRange);
  fields("sequenceintervalRange", sequenceintervalRange);
}

// The first thing that sparkles asks for the ranges before any sparkle has been made.
void BigParticle_Sparkle::OnLoaded(std::string_view contentPath) {
  FadingParticle::OnLoaded(contentPath);
  OnAwakeAndRegisterDelegates();
}

void BigParticle_Sparkle::OnAwakeAndRegisterDelegates() {
  *_sequenceRadiusRange = sequenceRadiusRange;
  *_sequenceintervalRange = sequenceintervalRange;
}

void BigParticle_Sparkle::OnUse() {
  SetAlpha(0);
  lifeTime = Globals::RandomFromTheRange(lifeTimeRange);
  const float size = Globals::RandomFromTheRange(sizeRange);
  // For sizes 1 to 3, a size of 1.5 gives 0.75, and speeds of 10 to 50 then give 40. Equal limits
  // would divide 0 by 0, so they count as 0 and take the first speed.
  const float smallness = sizeRange.x == sizeRange.y ? 0 : (sizeRange.y - size) / (sizeRange.y - sizeRange.x);
  angleSpeed_ = Lerp(angleSpeedRange.x, angleSpeedRange.y, smallness);
  GetNode().SetLocalRotation(RandomAngle());
  GetNode().SetLocalScale(size);
}

void BigParticle_Sparkle::Step() {
  if (StepEnvelope(kFrameTime)) Turn(angleSpeed_ * kFrameTime);
}

}  // namespace grubbin
