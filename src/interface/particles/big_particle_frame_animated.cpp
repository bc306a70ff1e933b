/*
 * Plays a list of pictures at `fpsTimer` pictures a second. `OnLoaded` checks the lists, `OnUse`
 * shows the first picture at a random angle, and `Step` turns the pages until the end, where it
 * starts over or stops.
 */
#include "interface/particles/big_particle_frame_animated.h"

#include "core/globals.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "interface/play_state.h"

namespace grubbin {

void BigParticle_FrameAnimated::Describe(Fields& fields) {
  BigParticle::Describe(fields);
  fields("rotationRange", rotationRange);
  fields("sprites", sprites);
  fields("whitespaceEnabled", whitespaceEnabled);
  fields("whitespaceInPixels", whitespaceInPixels);
  fields("pauseOnGameplayPaused", pauseOnGameplayPaused);
  fields("fpsTimer", fpsTimer);
  fields("looped", looped);
}

void BigParticle_FrameAnimated::OnLoaded(std::string_view contentPath) {
  BigParticle::OnLoaded(contentPath);
  RequirePictures(sprites);
  RequirePositive(fpsTimer, "fpsTimer");
  // `ShowPicture` uses one index for both lists.
  if (whitespaceEnabled && whitespaceInPixels.size() != sprites.size()) {
    throw std::invalid_argument("whitespaceInPixels needs one entry for each picture");
  }
}

void BigParticle_FrameAnimated::OnUse() {
  ShowPicture(0);
  GetNode().SetLocalRotation(Globals::RandomFromTheRange(rotationRange));
}

void BigParticle_FrameAnimated::ShowPicture(std::size_t index) {
  index_ = index;
  spriteRenderer->sprite = sprites[index];
  spriteRenderer->color = color;
  if (whitespaceEnabled) spriteRenderer->GetNode().SetLocalPosition(whitespaceInPixels[index]);
}

void BigParticle_FrameAnimated::Step() {
  timer_ += pauseOnGameplayPaused ? GameClockStep() : kFrameTime;
  // At 8 pictures a second each one stays for 0.125 s, the last one included.
  if (timer_ <= 1 / fpsTimer) return;
  if (index_ + 1 < sprites.size()) {
    // The remainder is kept so that the rate holds: 0.13 leaves 0.005 for the next picture. One
    // step turns at most one page.
    timer_ -= 1 / fpsTimer;
    ShowPicture(index_ + 1);
  } else if (looped) {
    timer_ = 0;
    ShowPicture(0);
  } else {
    StopUse();
  }
}

}  // namespace grubbin
