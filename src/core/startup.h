#pragma once

#include "engine/scene/node.h"

namespace grubbin {

class AudioSource;
class Skeleton;

/// The first scene: the logo comes out of the dark, stays a moment and gives way to the title.
class Startup : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override { SetBrightness(0); }
  void OnFirstActive() override { Start(LogoSequence()); }

  /// Despite its name, the longest that the logo is held: any input ends the hold.
  float timeMinimum = 1;
  float fadeInTime = 1;
  float fadeOutTime = 0.6f;
  Ref<Skeleton> logo;
  Ref<AudioSource> logoSound;

 private:
  Sequence LogoSequence();
  void SetBrightness(float brightness);
};

}  // namespace grubbin
