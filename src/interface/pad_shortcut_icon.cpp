#include "interface/pad_shortcut_icon.h"

#include "core/input_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"

namespace grubbin {

void PadShortcutIcon::Describe(Fields& fields) {
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("disableColor", disableColor);
}

void PadShortcutIcon::OnCreated() {
  if (iconSpriteRenderer && !InputManager::IsPad()) iconSpriteRenderer->SetEnabled(false);
}

void PadShortcutIcon::OnVisibleChange(bool visible) {
  if (iconSpriteRenderer) iconSpriteRenderer->SetEnabled(visible && InputManager::IsPad());
}

void PadShortcutIcon::OnEnableChange(bool enabled) {
  if (iconSpriteRenderer) iconSpriteRenderer->color = enabled ? kWhite : disableColor;
}

}  // namespace grubbin
