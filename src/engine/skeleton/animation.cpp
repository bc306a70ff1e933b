/*
 * Turns an animation's channels into bone poses. Apply first resets what a replacing animation
 * keys, then folds in each channel's sample, so that channels of one bone and property stack
 * instead of overwriting each other. Factors multiply around 1, other numbers add around 0, and a
 * part is looked up by the index that the keys give.
 */
#include "engine/skeleton/animation.h"

namespace grubbin {
namespace {

bool IsFactor(BoneProperty property) {
  using enum BoneProperty;
  return property == ScaleX || property == ScaleY || property == Scale || property == Alpha || property == Mirror;
}

// With a period of 0.5, a time of 1.25 is 2.5 cycles and gives phase 0.5. A finished one-shot that
// ends on a whole cycle gives 1, not 0, so that it rests on its last key.
float PhaseOf(const AnimationChannel& channel, double time, bool finished) {
  constexpr double kRounding = 1e-4;
  const double cycles = time / channel.period;
  if (finished && std::abs(cycles - std::round(cycles)) < kRounding) return 1;
  return static_cast<float>(cycles - std::floor(cycles));
}

void Combine(const AnimationChannel& channel, float phase, float& value) {
  const float sample = channel.keys.Sample(phase);
  if (channel.property == BoneProperty::Part) {
    const int part = channel.parts[static_cast<size_t>(sample)];
    if (part != kPlainPart) value = static_cast<float>(part);
  } else if (IsFactor(channel.property)) {
    // A sample of 2 at strength 0.5 multiplies by 1.5, and strength 0 changes nothing.
    value *= std::lerp(1.0f, sample, channel.strength);
  } else {
    value += sample * channel.strength;
  }
}

}  // namespace

float NeutralValue(BoneProperty property) { return IsFactor(property) ? 1 : 0; }

BonePose::BonePose() {
  for (size_t i = 0; i < values_.size(); ++i) values_[i] = NeutralValue(static_cast<BoneProperty>(i));
}

void BonePose::MoveTowards(const BonePose& other, float share) {
  // Counts on Mirror and Part standing last in the enum, before Count.
  for (size_t i = 0; i < static_cast<size_t>(BoneProperty::Mirror); ++i) {
    values_[i] = std::lerp(values_[i], other.values_[i], share);
  }
}

void Animation::Apply(double time, bool loop, const Pose& rest, Pose& pose) const {
  for (const AnimationChannel& channel : channels) {
    const BoneProperty property = channel.property;
    // Alpha is replaced even so, or an additive animation could never show a hidden part.
    if (additive && property != BoneProperty::Alpha) continue;
    pose[channel.bone][property] =
        property == BoneProperty::Part ? rest[channel.bone][property] : NeutralValue(property);
  }
  const bool finished = !loop && time >= length;
  for (const AnimationChannel& channel : channels) {
    Combine(channel, PhaseOf(channel, finished ? length : time, finished), pose[channel.bone][channel.property]);
  }
}

void Animation::Stretch(float factor) {
  // Event times are fractions of the length and so need no change.
  length *= factor;
  for (AnimationChannel& channel : channels) channel.period *= factor;
}

}  // namespace grubbin
