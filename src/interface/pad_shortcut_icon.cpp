/*
 * Shows or hides the pad button's picture and dims it.
 */
#include "interface/pad_shortcut_icon.h"

#include "core/input_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"

namespace grubbin {

void PadShortcutIcon::Describe(Fields& fields) {
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("disableColor", disableColor);
}

void PadShortcutIcon::OnVisibleChange(bool visible) {
  // The wish is kept even without a pad, so that `OnEnabled` can apply it again to the input in
  // use by then.
  visible_ = visible;
  if (iconSpriteRenderer) iconSpriteRenderer->SetEnabled(visible && InputManager::IsPad());
}

void PadShortcutIcon::OnEnableChange(bool enabled) {
  if (iconSpriteRenderer) iconSpriteRenderer->color = enabled ? kWhite : disableColor;
}

}  // namespace grubbin
