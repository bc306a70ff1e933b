#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class ShopSlot;

/// A shop's strip of slots, which the player drags sideways.
class ShopScreenExtension : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnScreenResized() override;

  /// Lays the slots out. Throws when there is none.
  void SetSlotsMinMaxOffsets(const std::vector<Ref<ShopSlot>>& slots);
  void ResetOffset();
  void UpdateOffset(float deltaOffset, bool withInterpolation);
  void UpdateExtension();
  /// From a drag until the next press, so the release that ends a drag buys nothing.
  bool IsInMovingMode() const;

  Ref<Node> strip;
  float distanceBetweenSlots = 4.1f;

  float xOffset = 0;
  float xOffsetMin = 0;
  float xOffsetMax = 0;

 private:
  void PutStripAt(float x);

  bool clicking_ = false;
  Vec2 clickPosition_;
  Vec2 startClickPosition_;
  Vec2 lastClickPosition_;
  bool updateOffset_ = false;
  /// As last laid out, to be laid out again when the screen changes shape.
  std::vector<Ref<ShopSlot>> slots_;
};

}  // namespace grubbin
