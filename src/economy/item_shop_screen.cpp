/*
 * Opens and closes the strip of `coinShopSlots`, holding play under one token in between. Closing
 * runs as a sequence one frame later.
 */
#include "economy/item_shop_screen.h"

#include "economy/shop_screen_extension.h"
#include "economy/shop_slot.h"
#include "engine/resources/fields.h"
#include "interface/interface.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "itemshopscreen";

}  // namespace

void ItemShopScreen::Describe(Fields& fields) {
  DescribeStrip(fields);
  fields("coinShopSlots", coinShopSlots);
}

void ItemShopScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, [this] { HideStrip(coinShopSlots); });
  SetUpStrip(coinShopSlots);
}

void ItemShopScreen::ShowItemShopScreen(bool withResetOffset) {
  // Cancels a close that is still pending, which would otherwise shut the reopened shop in the
  // next frame.
  hideSequence_.Stop();
  TakeOverPlay(kToken);
  ShowStrip(coinShopSlots, "itemshop_header", "items");
  if (withResetOffset) GoToFirst(coinShopSlots);
}

void ItemShopScreen::HideItemShopScreen(bool) {
  // Repeated calls share the pending close. The argument has no effect.
  if (!hideSequence_.IsRunning()) hideSequence_ = Start(HideSequence());
}

Sequence ItemShopScreen::HideSequence() {
  co_await NextFrame();
  HideStrip(coinShopSlots);
  GiveBackPlay(kToken);
}

}  // namespace grubbin
