/*
 * Opens one of the shops and announces goods that have become affordable. The update runs a timer
 * that starts a scan, which goes through upgrades, scrolls and items in turn and compares each
 * result with the list kept from the scan before. A longer list starts a message and sets
 * currentGoodType, which decides the shop that the next click opens. StopShowMessageSequence is
 * the one place that ends an announcement and clears that choice.
 */
#include "interface/ingame_coins_button.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/coin_shop_screen.h"
#include "economy/item_shop_screen.h"
#include "economy/scroll_shop_screen.h"
#include "economy/shop_folds_screen.h"
#include "economy/shop_slot.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

using GoodType = IngameCoinsButton::GoodType;

constexpr float kScanInterval = 2;
constexpr float kMessageFadeTime = 0.8f;
constexpr int kNudges = 6;
constexpr float kNudgeTime = 0.4f;
constexpr float kNudgeDistance = 0.5f;
constexpr float kPulseInterval = 3;

// The two overloads give both slot types one name, so that ScanShop can be a single template.
bool IsAffordable(const UpgradeSlot& slot) { return slot.CanBeBought(); }
bool IsAffordable(const ShopSlot& slot) { return slot.IsSlotCanBeEnabledBecauseOfCosts(); }

std::string_view MessageFor(GoodType type) {
  if (type == GoodType::Scroll) return "log_newscroll";
  return type == GoodType::Upgrade ? "log_newupgrade" : "log_newitem";
}

}  // namespace

void IngameCoinsButton::Describe(Fields& fields) {
  IngameButton::Describe(fields);
  fields("meshTutorial", meshTutorial);
  fields("messageText", messageText);
}

void IngameCoinsButton::AwakeIngameButton() {
  messageText->SetEnabled(false);
  // The nudges move the text, so its resting place is noted once, before any of them runs.
  messageRestPosition_ = messageText->GetNode().LocalPosition();
}

void IngameCoinsButton::OnDisabled() {
  checkNewgoodsInProgress = false;
  StopShowMessageSequence();
}

void IngameCoinsButton::UpdateIngameButton() {
  UpdateGoodsMessageText(false);
  const auto hud = IngameInterface::Instance();
  const bool busy = IsHudBusy();
  // The node is switched here, not the text's enabled flag, because UpdateGoodsMessageText reads
  // that flag as a message being on show.
  messageText->GetNode().SetActive(!busy && isVisible && IsHeroInputEnabled());
  SetDisabledBy("cantbeclicked", busy);
  SetHiddenBy("ingamecoinsbutton", CoinShopScreen::Instance()->visible || hud->IsFirstPoop());
  PointWith(meshTutorial, hud->canBuyCoinsExplainMeshShowing, -1);
}

void IngameCoinsButton::OnClick() {
  if (!IsVisible() || !IsEnabled()) return;
  // The shop must be opened first, as stopping the message resets currentGoodType to None and the
  // announced shop would be forgotten.
  OpenShop();
  StopShowMessageSequence();
}

void IngameCoinsButton::OpenShop() const {
  // The explanation of buying coins comes before any announcement. With nothing announced, a pad
  // leads to the item shop and other input to the coin shop.
  if (IngameInterface::Instance()->canBuyCoinsExplainMeshShowing)
    return CoinShopScreen::Instance()->ShowCoinShopScreen();
  if (currentGoodType == GoodType::Scroll) return ScrollShopScreen::Instance()->ShowScrollShopScreen();
  if (currentGoodType == GoodType::Upgrade) return UpgradeShopScreen::Instance()->ShowUpgradeScreen();
  if (currentGoodType == GoodType::Item || InputManager::IsPad())
    return ItemShopScreen::Instance()->ShowItemShopScreen();
  CoinShopScreen::Instance()->ShowCoinShopScreen();
}

void IngameCoinsButton::UpdateGoodsMessageText(bool fromAwake) {
  if (!fromAwake) {
    // These returns come before the timer is advanced, so it stands still during a scan, a message
    // or an open shop.
    if (ShopFoldsScreen::Instance()->isVisible || checkNewgoodsInProgress || messageText->IsEnabled()) return;
    if (Player::GetCollectedCoins() == 0 || Player::GetCollectedGems() == 0) return;
    checkForNewGoodsTimer += GameClockStep();
    if (checkForNewGoodsTimer < kScanInterval) return;
  }
  checkForNewGoodsTimer = 0;
  Start(CheckNewGoodsSequence(fromAwake));
}

template <class Slot>
Sequence IngameCoinsButton::ScanShop(std::vector<Ref<Slot>> slots, std::vector<Ref<Slot>>* affordableOld,
                                     GoodType announcement) {
  // The slots are taken by value because the scan lasts as many frames as there are slots, and the
  // sequence needs a list of its own for that time.
  std::vector<Ref<Slot>> affordable;
  for (const auto& slot : slots) {
    if (IsAffordable(*slot)) affordable.push_back(slot);
    co_await NextFrame();
  }
  // Only the number counts: going from 2 affordable slots to 3 is announced, while a different set
  // of the same size is not. Falling to 2 is silent but is stored, so a later 3 is announced
  // again.
  if (announcement != GoodType::None && affordable.size() > affordableOld->size()) {
    // The old message has to end before a new one starts, as both would move the same text. If
    // several shops have news in one scan, the last one scanned replaces the others.
    StopShowMessageSequence();
    showMessageSequence = Start(ShowMessageTextSequence(announcement));
  }
  *affordableOld = std::move(affordable);
}

Sequence IngameCoinsButton::CheckNewGoodsSequence(bool fromAwake) {
  checkNewgoodsInProgress = true;
  // A scan from awake passes None, which fills the lists for later comparison without announcing
  // anything.
  const auto announced = [fromAwake](GoodType type) { return fromAwake ? GoodType::None : type; };
  co_await ScanShop(UpgradeShopScreen::Instance()->AllSlots(), &upgradesThatCanBeBoughtOld,
                    announced(GoodType::Upgrade));
  co_await ScanShop(ScrollShopScreen::Instance()->scrollShopSlots, &scrollsThatCanBeBoughtOld,
                    announced(GoodType::Scroll));
  co_await ScanShop(ItemShopScreen::Instance()->coinShopSlots, &itemsThatCanBeBoughtOld, announced(GoodType::Item));
  checkNewgoodsInProgress = false;
}

void IngameCoinsButton::StopShowMessageSequence() {
  showMessageSequence.Stop();
  messageText->SetEnabled(false);
  messageText->GetNode().SetLocalPosition(messageRestPosition_);
  showMessageTextInProgress = false;
  currentGoodType = GoodType::None;
}

Sequence IngameCoinsButton::ShowMessageTextSequence(GoodType type) {
  if (!IsVisible()) co_return;
  showMessageTextInProgress = true;
  currentGoodType = type;
  messageText->SetEnabled(true);
  messageText->text = Localised(MessageFor(type));
  co_await GameClockTween(kMessageFadeTime, [this](float p) { messageText->color = kWhite.WithAlpha(p); });

  for (int nudge = 1; nudge <= kNudges; ++nudge) {
    co_await GameClockTween(kNudgeTime, [this](float p) {
      // The sine takes the text 0.5 to the left and back to its resting place within each nudge.
      messageText->GetNode().SetLocalPosition(messageRestPosition_ - Vec2(kNudgeDistance * std::sin(kPi * p), 0));
    });
    Pulse();
    // There is no pause after the last nudge, so six nudges of 0.4 seconds and five pauses of 3
    // take 17.4 seconds.
    if (nudge < kNudges) co_await Seconds(kPulseInterval);
  }

  co_await GameClockTween(kMessageFadeTime, [this](float p) { messageText->color.a = 1 - p; });
  messageText->SetEnabled(false);
  // The fade has already used 0.8 seconds, so 2.2 are left to make the gap between pulses 3.
  co_await Seconds(kPulseInterval - kMessageFadeTime);
  // The button goes on pulsing, with the announced shop still set, until StopShowMessageSequence
  // ends it. The text is off by now, so new scans can run meanwhile.
  while (true) {
    Pulse();
    co_await Seconds(kPulseInterval);
  }
}

}  // namespace grubbin
