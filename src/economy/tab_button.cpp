/*
 * Settles for tabs in general when a touch hits, which colour marks the active one, and when the
 * shops may not change.
 */
#include "economy/tab_button.h"

#include "economy/upgrade_shop_screen.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "interface/play_state.h"

namespace grubbin {

void TabButton::Describe(Fields& fields) {
  IngameButton::Describe(fields);
  fields("myCollider", myCollider);
}

bool TabButton::IsTouchInRadius() { return touchFrameId != Time::Frame() && myCollider->Contains(TakeTouchPoint()); }

// The colour follows foldVisible; the enabled flag that is passed in has no effect.
void TabButton::UpdateButtonsColors(bool) { spriteRendererFrame->color = foldVisible ? kWhite : colorFrameDisable; }

bool TabButton::IsShopBusy() {
  return IsPopupOpen() || IsDiscoveryShowing() || UpgradeShopScreen::Instance()->upgradeInProgress;
}

}  // namespace grubbin
