/*
 * Shows one offer, works out whether the player may buy it, and turns a tap or a pad click into an
 * attempt to buy. OnShow refreshes the texts and the enabled state, then may start a hop. Update
 * handles taps and OnClickUp the pad, and both meet in TryToBuy, which calls the virtual
 * OnClickAction. mySlotEnabled is the gate, and holds as of the last refresh. The slot moves
 * relative to startPosition, which the strip must set before the first show.
 */
#include "economy/shop_slot.h"

#include "chamber_objects/item.h"
#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/coin_shop_screen.h"
#include "economy/shop_folds_screen.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/interface.h"
#include "interface/interface_attach_to.h"
#include "interface/play_state.h"
#include "saves/save_slots_manager.h"
#include "story/quest.h"

namespace grubbin {
namespace {

struct Hop {
  float height;
  float time;
};
// The jumps shrink and follow each other without a pause: 0.3 + 0.2 + 0.15 gives 0.65 seconds for
// the whole hop.
constexpr std::array kHops{Hop{0.33f, 0.3f}, Hop{0.2f, 0.2f}, Hop{0.07f, 0.15f}};
constexpr float kHopStagger = 0.3f;

const Vec2 kHalfHitBox{2, 4};
const Vec2 kPressOffset{0, -0.1f};
constexpr float kDeafAfterShow = 0.5f;
constexpr float kPadPressTime = 0.2f;
constexpr Color kDisabledColor = Color::Grey(0.5f);

// A missing quest counts as not completed. A debug run stands in for the quest, but a running
// adventure locks the portal in either case.
bool IsPortalUnlocked() {
  const auto explained = CoinShopScreen::Instance()->GetTownfartExplainedQuest();
  return ((explained && explained->IsCompleted()) || IsDebugRun()) &&
         !SaveSlotsManager::Instance()->IsAdventureRunning();
}

}  // namespace

void ShopSlot::Describe(Fields& fields) {
  MenuButton::Describe(fields);
  fields("shopId", shopId);
  fields("nameText", nameText);
  fields("costInCoins", costInCoins);
  fields("costInGems", costInGems);
  fields("type", type);
  fields("itemsToGet", itemsToGet);
  fields("itemsToGetCount", itemsToGetCount);
  fields("slotLocked", slotLocked);
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("nameLabel", nameLabel);
  fields("costLabel", costLabel);
  fields("ingredientsLabel", ingredientsLabel);
  fields("prizeLabel", prizeLabel);
  fields("purchaseLabel", purchaseLabel);
  fields("mostPopularLabel", mostPopularLabel);
  fields("bestValueLabel", bestValueLabel);
  fields("meshAttachTo", meshAttachTo);
  fields("actionButtonInterfaceAttachTo", actionButtonInterfaceAttachTo);
  fields("actionButtonSpriteRenderer", actionButtonSpriteRenderer);
  fields("frameSpriteRenderer", frameSpriteRenderer);
}

void ShopSlot::OnLoaded(std::string_view) {
  if (itemsToGet.size() != itemsToGetCount.size())
    throw std::invalid_argument("itemsToGetCount needs one entry for each item");
}

// This base version only reports the click; it takes no payment and grants nothing.
void ShopSlot::OnClickAction() {
  Globals::SendAnalyticsEvent("onClickShop_" + shopId, {{"slotName", nameText},
                                                        {"costInCoins", std::to_string(costInCoins)},
                                                        {"costInGems", std::to_string(costInGems)}});
}

Sprite ShopSlot::GetIconSprite() const { return iconSpriteRenderer->sprite; }

std::string ShopSlot::GetNameText() const { return Localised(nameText); }

std::string ShopSlot::GetPrizeText() const {
  return Globals::GetIngredientsIconsText(itemsToGet, itemsToGetCount, kIconScale, true);
}

std::string ShopSlot::GetCostString() const {
  return type == Type::Ad ? Localised("coinsshopslot_ad_watch") : PriceText(costInCoins, costInGems, false);
}

std::string ShopSlot::PriceText(int coins, int gems, bool black) {
  return Globals::GetCoinsGemsText(coins, gems,
                                   {.black = black,
                                    .questionMarkIfNoResources = true,
                                    .hideCoinsZero = true,
                                    .hideGemsZero = true,
                                    .iconScalePercentage = kIconScale});
}

Color ShopSlot::GetFrameColor() const {
  const auto colors = Interface::Instance();
  if (type == Type::Portal) return colors->frameShopDefaultPortalColor;
  return type == Type::Ad ? colors->frameShopDefaultAdColor : colors->frameShopDefaultColor;
}

void ShopSlot::SetLabel(Ref<Text> label, std::string_view textId) {
  if (label) label->text = Localised(textId);
}

void ShopSlot::UpdateTexts() {
  nameLabel->text = GetNameText();
  costLabel->text = GetCostString();
  ingredientsLabel->text = GetPrizeText();
  SetLabel(purchaseLabel, "shopslot_purchase");
  SetLabel(mostPopularLabel, "shop_mostpopular");
  SetLabel(bestValueLabel, "shop_bestvalue");
  UpdateSlotEnabled();
}

bool ShopSlot::IsSlotCanBeEnabledBecauseOfCosts() const {
  return Player::GetCollectedCoins() >= costInCoins && Player::GetCollectedGems() >= costInGems;
}

void ShopSlot::UpdateSlotEnabled() {
  // An ad skips the price test. Otherwise coins and gems must both suffice: with 100 coins and 2
  // gems, a price of 80 coins and 3 gems leaves the slot disabled.
  bool enable = type == Type::Ad || IsSlotCanBeEnabledBecauseOfCosts();
  if (type == Type::Portal) {
    enable = enable && IsPortalUnlocked();
    // Only a slot that opens fast travel can drop to zero progress, and a price out of reach does
    // that as much as a locked portal.
    iconSpriteRenderer->progress = OpensFastTravel() && !enable ? 0 : 1;
  }
  SetEnableButton(enable);
}

void ShopSlot::SetEnableButton(bool enable) {
  mySlotEnabled = enable && !slotLocked;
  const auto colors = Interface::Instance();
  const Color enabledColor = type == Type::Ad ? colors->shopShowAdButtonColor : colors->shopBuyWithCoinsButtonColor;
  actionButtonSpriteRenderer->color = mySlotEnabled ? enabledColor : kDisabledColor;
  for (const auto& piece : frameSpriteRenderer) piece->color = GetFrameColor();
}

void ShopSlot::SetRewardShowing() {
  // Must run before the lock is set, or the button would take the disabled colour. The two lines
  // after it then bar buying, and slotLocked keeps later refreshes from undoing that.
  SetEnableButton(true);
  mySlotEnabled = false;
  slotLocked = true;
  actionButtonInterfaceAttachTo->GetNode().SetActive(false);
}

void ShopSlot::SetRestPosition(Vec2 position) {
  startPosition = position;
  ClickOnMeNot();
}

void ShopSlot::OnShow(int& idx) {
  // Stops a hop still running from an earlier show, so that two never move the slot at once.
  OnHide();
  waitForUnclick = true;
  isClickInside = false;
  timer = 0;
  UpdateTexts();
  // UpdateTexts has just refreshed mySlotEnabled. The price is tested again because an ad is
  // enabled whatever it costs. Only slots that hop advance idx: if the first and third do, they
  // start after 0 and 0.3 seconds.
  if (mySlotEnabled && IsSlotCanBeEnabledBecauseOfCosts() && meshAttachTo)
    flashingSequence_ = Start(FlashingSequence(idx++));
}

void ShopSlot::OnHide() {
  flashingSequence_.Stop();
  ClickOnMeNot();
}

Sequence ShopSlot::FlashingSequence(int idx) {
  co_await Seconds(kHopStagger * static_cast<float>(idx));
  for (const Hop hop : kHops) {
    co_await Tween(hop.time, [this, hop](float p) {
      // Half a sine wave: for p from 0 to 1 it is zero at both ends and hop.height in the middle,
      // so each jump lands on the resting place.
      GetNode().SetLocalPosition(startPosition + Vec2(0, hop.height * std::sin(kPi * p)));
    });
  }
  ClickOnMeNot();
}

void ShopSlot::ClickOnMe() { GetNode().SetLocalPosition(startPosition + kPressOffset); }

void ShopSlot::ClickOnMeNot() { GetNode().SetLocalPosition(startPosition); }

void ShopSlot::UpdateClickInside() {
  const Vec2 away = glm::abs(InputManager::Instance()->GetClickPosition() - GetNode().Position());
  isClickInside = away.x < kHalfHitBox.x && away.y < kHalfHitBox.y;
}

// Ignores the pointer for half a second after a show, and then until it has been seen released
// once, so a press that began before the shop opened cannot buy.
bool ShopSlot::IsListeningToPointer() {
  timer += kFrameTime;
  if (timer < kDeafAfterShow || IsPopupOpen() || IsDiscoveryShowing()) return false;
  const auto input = InputManager::Instance();
  if (!input->GetClick() && !input->IsTouchJoystickActive()) waitForUnclick = false;
  return !waitForUnclick;
}

void ShopSlot::Update() {
  if (InputManager::IsPad()) return;
  const auto input = InputManager::Instance();
  // IsListeningToPointer is called first, so that its timer runs on even for a slot that cannot be
  // clicked.
  const bool listening = IsListeningToPointer() && CanClick();
  if (listening && input->GetClick()) {
    UpdateClickInside();
    return isClickInside ? ClickOnMe() : ClickOnMeNot();
  }

  ClickOnMeNot();
  // Forgotten at once, or the release that closes a popup would count as another click here.
  const bool wasInside = std::exchange(isClickInside, false);
  // TryToBuy stands last because it acts: it runs only for a release that follows a press inside.
  if (!listening || !wasInside || !input->GetClickUp() || TryToBuy()) return;
  PlayInterfaceSound("click_disabled");
  // Only a price in coins alone offers the way to the coin shop; a price with gems gets just the
  // sound and the shake.
  if (!slotLocked && costInCoins > 0 && costInGems == 0 && type != Type::Portal)
    ShopFoldsScreen::Instance()->StartNotEnoughCoinsPopup();
}

bool ShopSlot::TryToBuy() {
  if (!mySlotEnabled || slotLocked) {
    actionButtonInterfaceAttachTo->ThrillAttachPosition();
    return false;
  }
  OnClickAction();
  ShopFoldsScreen::Instance()->RefreshResourcesNumbers();
  return true;
}

Sequence ShopSlot::OnClickUp() {
  if (ShopFoldsScreen::Instance()->IsEnterCooldownActive() || !InputManager::IsPad() || IsRewardShowing()) co_return;
  ClickOnMe();
  TryToBuy();
  co_await Seconds(kPadPressTime);
  ClickOnMeNot();
}

}  // namespace grubbin
