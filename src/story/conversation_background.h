#pragma once

#include "core/pool_element_behaviour.h"
#include "engine/base/color.h"

namespace grubbin {

class Text;

/// One wobbling puff of the speech cloud. The sprite on its own node gives its width; those below it fade along.
class ConversationBackground : public PoolElementBehaviour {
 public:
  void OnCreated() override;
  void Update() override;

  Rect GetBounds() const;
  Color GetColor() const;

  /// Slides out from the middle to where it stands now.
  void StartFadeInAnimation() { Start(FadeInAnimationSequence()); }
  /// Takes the text with it.
  Sequence FadeOutAnimationSequence(Ref<Text> text);

 private:
  Sequence FadeInAnimationSequence();
  void SetAlpha(float alpha);

  float offset_ = 0;
};

}  // namespace grubbin
