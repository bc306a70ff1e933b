/*
 * Animates a light through two separate values: a base size, which resizing changes, and a flicker
 * factor, which a timed loop redraws. Update multiplies them into the light each frame, so a
 * lasting change of size has to go into the base and not into the light itself.
 */
#include "world/tile_object_light.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/lighting.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

constexpr float kGreyedFactor = 0.04f;
constexpr float kFlickerInterval = 0.085f;
constexpr float kSmallestFlicker = 0.88f;

}  // namespace

void TileObjectLight::Describe(Fields& fields) {
  fields("kitLight", kitLight);
  fields("flickeringEnabled", flickeringEnabled);
}

void TileObjectLight::OnLoaded(std::string_view) {
  if (!kitLight) kitLight = GetNode().GetComponentInChildren<Light>();
  if (!kitLight) throw std::runtime_error("needs a Light on its node or below it");
}

void TileObjectLight::OnCreated() {
  size = kitLight->size;
  defaultColor = kitLight->color;
}

void TileObjectLight::Update() { kitLight->size = flickeringInProgress ? size * sizeFlickering_ : size; }

Color TileObjectLight::GetColor() const { return kitLight->color; }
void TileObjectLight::SetColor(Color color) { kitLight->color = color; }
// Starts from the default colour and not the current one, so repeated calls do not darken the
// light further.
void TileObjectLight::SetGreyedColor() { SetColor(defaultColor * kGreyedFactor); }
void TileObjectLight::SetVisible(bool visible) { kitLight->SetEnabled(visible); }
Vec2 TileObjectLight::GetSize() const { return kitLight->size; }

void TileObjectLight::StartResize(Vec2 newSize, float inTime) {
  // Two running resizes would both write the base size, so the older one is stopped first.
  runningResize_.Stop();
  runningResize_ = Start(ResizeSequence(newSize, inTime));
}

Sequence TileObjectLight::ResizeSequence(Vec2 newSize, float inTime) {
  resizeInProgress = true;
  const Vec2 start = GetSize();
  if (inTime > 0) co_await Tween(inTime, [&](float progress) { size = Lerp(start, newSize, progress); });
  // Sets the exact end size, and is the whole resize when inTime is 0 or less.
  kitLight->size = size = newSize;
  resizeInProgress = false;
}

void TileObjectLight::OnStartLight() {
  if (flickeringEnabled) StartFlickering();
}

void TileObjectLight::StartFlickering() {
  flickeringInProgress = true;
  // StopFlickering only clears the flag, and the loop notices when its wait ends. A restart within
  // that time finds the loop still running and lets it go on, rather than adding a second one.
  if (!runningFlicker_.IsRunning()) runningFlicker_ = Start(FlickeringSequence());
}

Sequence TileObjectLight::FlickeringSequence() {
  while (flickeringInProgress) {
    // The factor never exceeds 1, so a base size of 10 flickers between 8.8 and 10.
    sizeFlickering_ = Random::Range(kSmallestFlicker, 1.0f);
    co_await Seconds(kFlickerInterval);
  }
}

}  // namespace grubbin
