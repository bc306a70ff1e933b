#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace grubbin {

class Renderer;

/// The banner with a chamber's name. It waits until play is free, shows for a moment and destroys itself.
class PlaceTextInfo : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override { Start(BannerSequence()); }

  std::string text = "Place Text Info!";
  float fadeInTime = 1;
  float fadeOutTime = 0.5f;
  float fadeOutTimeInterrupted = 0.5f;
  float showTime = 2.5f;
  Color color{1, 1, 1, 0};

 private:
  Sequence BannerSequence();
  void SetAlpha(float alpha);

  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace grubbin
