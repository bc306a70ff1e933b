/*
 * Opens and closes the strip of scroll offers by putting StripShop's steps in order. Showing takes
 * hold of play first, then fills the strip and raises the shared tabs; hiding lets go of the same
 * token.
 */
#include "economy/scroll_shop_screen.h"

#include "economy/shop_slot.h"
#include "engine/resources/fields.h"
#include "interface/interface.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "scrollshopscreen";

}  // namespace

void ScrollShopScreen::Describe(Fields& fields) {
  DescribeStrip(fields);
  fields("scrollShopSlots", scrollShopSlots);
}

void ScrollShopScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, [this] { HideStrip(scrollShopSlots); });
  SetUpStrip(scrollShopSlots);
}

void ScrollShopScreen::ShowScrollShopScreen(bool withResetOffset) {
  TakeOverPlay(kToken);
  ShowStrip(scrollShopSlots, "scrollshop_header", "scrolls");
  if (withResetOffset) GoToFirst(scrollShopSlots);
}

void ScrollShopScreen::HideScrollShopScreen(bool unpauseGamePlay) {
  HideStrip(scrollShopSlots);
  GiveBackPlay(kToken);
  // False leaves the lights as they are; play is released either way.
  if (unpauseGamePlay) RestoreLights();
}

}  // namespace grubbin
