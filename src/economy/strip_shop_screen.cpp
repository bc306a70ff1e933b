/*
 * Opens, closes and lays out a header with a strip of slots, on behalf of the shop screens that
 * derive from StripShop. SetUpStrip must come first, since hiding puts each slot on the resting
 * place that the layout gave it. After that, the visible flag decides whether UpdateStrip lets the
 * strip move.
 */
#include "economy/strip_shop_screen.h"

#include "core/texts_from_csv.h"
#include "economy/shop_folds_screen.h"
#include "economy/shop_screen_extension.h"
#include "economy/shop_slot.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/menu_button_switcher.h"
#include "interface/play_state.h"

namespace grubbin {

void StripShop::DescribeStrip(Fields& fields) {
  fields("shopScreenExtension", shopScreenExtension);
  fields("meshSceneObject", meshSceneObject);
  fields("headerText", headerText);
}

void StripShop::SetUpStrip(const Slots& slots) {
  shopScreenExtension->SetSlotsMinMaxOffsets(slots);
  shopScreenExtension->UpdateOffset(0, false);
  HideStrip(slots);
}

void StripShop::UpdateStrip() const {
  if (visible) shopScreenExtension->UpdateExtension();
}

void StripShop::ShowStrip(const Slots& slots, std::string_view headerTextId, std::string_view tab) {
  visible = true;
  headerText->text = Localised(headerTextId);
  meshSceneObject->SetActive(true);
  int hopping = 0;
  // One counter goes through the slots by reference, so those that hop take their turns without
  // gaps.
  for (const auto& slot : slots) slot->OnShow(hopping);
  ShopFoldsScreen::Instance()->ShowShopFoldsScreen(tab);
}

void StripShop::HideStrip(const Slots& slots) {
  visible = false;
  meshSceneObject->SetActive(false);
  for (const auto& slot : slots) slot->OnHide();
}

// GiveBackPlay must later get the same token, or the HUD and play stay held under this one.
void StripShop::TakeOverPlay(std::string_view token) {
  HideHud(token);
  StopHero();
  HoldPlay(token);
}

void StripShop::GiveBackPlay(std::string_view token) {
  ShowHud(token);
  ReleasePlay(token);
}

void StripShop::GoToFirst(const Slots& slots) const {
  shopScreenExtension->ResetOffset();
  MenuButtonSwitcher::Of(*slots.front())->SetFirstSelection();
}

}  // namespace grubbin
