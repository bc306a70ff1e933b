#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace grubbin {

class SpriteRenderer;

/// The picture of the pad button that presses a button. It shows with pad input only.
class PadShortcutIcon : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override { OnVisibleChange(visible_); }

  void OnVisibleChange(bool visible);
  void OnEnableChange(bool enabled);

  Ref<SpriteRenderer> iconSpriteRenderer;
  Color disableColor{1, 1, 1, 0.5f};

 private:
  bool visible_ = true;
};

}  // namespace grubbin
