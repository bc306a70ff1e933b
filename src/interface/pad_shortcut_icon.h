#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace grubbin {

class SpriteRenderer;

/// The picture of the pad button that presses a button. It shows with pad input only.
class PadShortcutIcon : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;

  void OnVisibleChange(bool visible);
  void OnEnableChange(bool enabled);

  Ref<SpriteRenderer> iconSpriteRenderer;
  Color disableColor{1, 1, 1, 0.5f};
};

}  // namespace grubbin
