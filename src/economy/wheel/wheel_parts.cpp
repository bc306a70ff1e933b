/*
 * Gives the wheel's buttons and its prize popup their behaviour; the buttons pass clicks on to
 * WheelOfFartuneScreen, which holds the state of the wheel.
 */
#include "economy/wheel/wheel_parts.h"

#include "core/texts_from_csv.h"
#include "economy/wheel_of_fartune_screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "interface/play_state.h"

namespace grubbin {

void WheelPrizeSlot::Describe(Fields& fields) {
  ShopSlot::Describe(fields);
  fields("descriptionText", descriptionText);
  fields("descriptionLabel", descriptionLabel);
}

void WheelPrizeSlot::UpdateTexts() {
  SetLabel(nameLabel, nameText);
  SetLabel(descriptionLabel, descriptionText);
}

bool WheelOfFartuneStartButton::Show(std::string_view blocker) {
  SetAdditionalText(Localised("coinsshopslot_ad_watch"));
  return IngameButton::Show(blocker);
}

bool WheelOfFartuneStartButton::IsTouchInRadius() {
  // The touch counts anywhere within the bounds of the background sprite, not within a radius.
  return spriteRendererBackground->Bounds().Contains(TakeTouchPoint());
}

void WheelOfFartuneStartButton::OnClick() {
  if (!IsVisible()) return;
  PlayInterfaceSound("click");
  WheelOfFartuneScreen::Instance()->StartWheel();
}

void WheelOfFartuneExitButton::OnClick() {
  // Ignored under a popup or a discovery, since leaving the wheel starts the death sequence.
  if (IsVisible() && !IsPopupOpen() && !IsDiscoveryShowing())
    WheelOfFartuneScreen::Instance()->ExitFromWheelWithoutPrize("Fartune wheel exit clicked");
}

}  // namespace grubbin
