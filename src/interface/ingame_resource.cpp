/*
 * Keeps a counter's number, icon and visibility in step. `Show` and `Hide` switch the counter as a
 * whole, while `SetResourceValue` also hides a zero unless `showWithZero` is set. A changed number
 * moves its neighbours and pulses the counter.
 */
#include "interface/ingame_resource.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "interface/interface_attach_to.h"

namespace grubbin {

void IngameResource::Describe(Fields& fields) {
  fields("cointsCounterText", cointsCounterText);
  fields("cointsCounterIcon", cointsCounterIcon);
  fields("attachToScript", attachToScript);
  fields("refreshAttachmentsOnValueChange", refreshAttachmentsOnValueChange);
  fields("showWithZero", showWithZero);
}

void IngameResource::SetResourceValue(int value) {
  if (!isVisible) return;
  if (value != resourceValue) {
    resourceValue = value;
    cointsCounterText->text = std::to_string(value);
    // After the text is set, since these anchors may measure its width.
    for (const auto& anchor : refreshAttachmentsOnValueChange) anchor->RefreshAttachment();
    attachToScript->SizeUpAttachSize();
  }
  SetIconAndNumberVisible(showWithZero || value != 0);
}

void IngameResource::Show(int value) {
  isVisible = true;
  if (value > 0 || showWithZero) {
    // `isVisible` must already be true here, or the value would be ignored.
    SetResourceValue(value);
  } else {
    SetIconAndNumberVisible(false);
  }
}

void IngameResource::Hide() {
  isVisible = false;
  SetIconAndNumberVisible(false);
}

void IngameResource::SetIconAndNumberVisible(bool visible) {
  cointsCounterIcon->SetEnabled(visible);
  cointsCounterText->GetNode().SetActive(visible);
}

}  // namespace grubbin
