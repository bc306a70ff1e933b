#include "engine/render/lighting.h"

#include "engine/base/time.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

// Neighbouring flames must not flicker in step.
constexpr int kPhases = 97;

// From 0 to 1 with no rhythm that the eye can find. Drawing may not use the run's random numbers.
float Waver(float time) { return 0.5f + (std::sin(time * 7.3f) + std::sin(time * 17.9f) + std::sin(time * 29.1f)) / 6; }

}  // namespace

void Lighting::Describe(Fields& fields) { fields("ambientColor", ambientColor); }

void Light::Describe(Fields& fields) {
  fields("color", color);
  fields("intensity", intensity);
  fields("size", size);
  fields("flicker", flicker);
  fields("castsShadows", castsShadows);
}

Rect Light::Bounds() const {
  const float dip = flicker > 0 ? flicker * Waver(Time::Now() + static_cast<float>(CreationOrder() % kPhases)) : 0;
  return Rect::Around(GetNode().Position(), size * (1 - dip));
}

void ShadowCaster::Describe(Fields& fields) {
  fields("size", size);
  fields("offset", offset);
}

Rect ShadowCaster::Bounds() const { return GetNode().WorldTransform().Bounds(Rect::Around(offset, size)); }

}  // namespace grubbin
