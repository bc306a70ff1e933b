/*
 * Turns clicks on the popup's two buttons into its answer, ignoring them until `canClickButtons`
 * is set.
 */
#include "interface/ingame_popup_buttons.h"

#include "core/input_manager.h"
#include "interface/ingame_popup.h"

namespace grubbin {

Sequence IngamePopupAcceptButton::OnClickUp() {
  if (!IngamePopup::Instance()->canClickButtons) co_return;
  InputManager::Instance()->ResetInputData();
  // The answer is given a frame after the input is reset.
  co_await NextFrame();
  IngamePopup::Instance()->Hide(true);
}

Sequence IngamePopupCancelButton::OnClickUp() {
  if (IngamePopup::Instance()->canClickButtons) IngamePopup::Instance()->Hide(false);
  co_await NextFrame();
}

}  // namespace grubbin
