#pragma once

#include <string>

#include "engine/scene/node.h"

namespace grubbin {

class SpriteRenderer;
class Text;

/// A splash that tells what the save icon means, and goes on to the title.
class SaveExplanation : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override { SetAlpha(0); }
  void OnFirstActive() override { Start(ShowSequence()); }

  void SetAlpha(float alpha);

  /// The longest that it stays: any input ends it sooner.
  float timeMinimum = 1;
  float fadeInTime = 1;
  float fadeOutTime = 0.6f;
  std::string textSaveExplanationKey;
  Ref<SpriteRenderer> iconSpriteRenderer;
  Ref<Text> explanationText;

 private:
  Sequence ShowSequence();
};

}  // namespace grubbin
