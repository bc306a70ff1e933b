#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "interface/big_particle.h"

namespace grubbin {

/// A flip-book at a random angle.
class BigParticle_FrameAnimated : public BigParticle {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void SetParticleColor(Color newColor) override { ApplyColor(newColor); }

  Vec2 rotationRange{0, 360};
  std::vector<Sprite> sprites;
  bool whitespaceEnabled = false;
  /// Where each picture's node goes, in units.
  std::vector<Vec2> whitespaceInPixels;
  bool pauseOnGameplayPaused = true;
  float fpsTimer = 8;
  bool looped = false;

 private:
  void OnUse() override;
  void Step() override;
  void ShowPicture(std::size_t index);

  std::size_t index_ = 0;
};

}  // namespace grubbin
