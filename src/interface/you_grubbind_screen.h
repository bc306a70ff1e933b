#pragma once

#include "core/singleton_behaviour.h"

namespace grubbin {

class SpriteRenderer;
class Text;

/// Tells the player that the hero died, and hands over to the prize wheel after a tap or a few seconds.
class YouGrubbindScreen : public SingletonBehaviour<YouGrubbindScreen> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnScreenResized() override { FitBackground(); }

  void Show() { Start(ShowSequence()); }
  void Hide(bool withAnimation) { Start(HideAnimationSequence(withAnimation)); }
  Sequence HideAnimationSequence(bool withanimation);
  Sequence ShowSequence();
  Sequence ScaleAnimationSequence();

  Ref<Text> youDiedRichText;
  Ref<SpriteRenderer> backgroundSpriteRenderer;
  float waitTime = 3;

 private:
  void FitBackground();
  void SetPartsActive(bool active);
  void SetAlpha(float alpha);
};

}  // namespace grubbin
