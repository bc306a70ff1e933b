/*
 * Runs the logo scene as one coroutine: darkness, fade in, hold, fade out, then the "menu" scene.
 * The fades change only the grey level of the logo and keep its alpha.
 */
#include "core/startup.h"

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/skeleton.h"

namespace grubbin {
namespace {

constexpr float kDarkTime = 2;
constexpr float kSoundBrightness = 0.66f;

bool IsAnythingHeld() { return Input::AnyKeyHeld() || !Input::Touches().empty(); }

}  // namespace

void Startup::Describe(Fields& fields) {
  fields("timeMinimum", timeMinimum);
  fields("fadeInTime", fadeInTime);
  fields("fadeOutTime", fadeOutTime);
  fields("logo", logo);
  fields("logoSound", logoSound);
}

void Startup::SetBrightness(float brightness) { logo->color = Color::Grey(brightness, logo->color.a); }

Sequence Startup::LogoSequence() {
  co_await Seconds(kDarkTime);
  bool sounded = false;
  co_await Tween(fadeInTime, [&](float progress) {
    SetBrightness(progress);
    // The tween's callback runs many times, so `sounded` limits the sound to one start, at the
    // first step past 0.66 of the fade. A scene without a sound is allowed.
    if (progress > kSoundBrightness && logoSound && !std::exchange(sounded, true)) logoSound->Play();
  });

  float held = 0;
  // At least one frame passes before input is looked at. A key held down since the fade therefore
  // ends the hold after that frame.
  do {
    held += kFrameTime;
    co_await NextFrame();
  } while (held < timeMinimum && !IsAnythingHeld());

  co_await Tween(fadeOutTime, [this](float progress) { SetBrightness(1 - progress); });
  Stage::LoadScene("menu");
}

}  // namespace grubbin
