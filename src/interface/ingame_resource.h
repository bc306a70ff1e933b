#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class InterfaceAttachTo;
class SpriteRenderer;
class Text;

/// A counter of coins or gems.
class IngameResource : public Component {
 public:
  void Describe(Fields& fields) override;

  /// A hidden counter ignores it.
  void SetResourceValue(int value);
  void Show(int value);
  void Hide();
  void SetIconAndNumberVisible(bool visible);

  Ref<Text> cointsCounterText;
  Ref<SpriteRenderer> cointsCounterIcon;
  Ref<InterfaceAttachTo> attachToScript;
  /// The elements that are placed by the width of the number.
  std::vector<Ref<InterfaceAttachTo>> refreshAttachmentsOnValueChange;
  bool showWithZero = false;

  int resourceValue = 0;
  bool isVisible = true;
};

}  // namespace grubbin
