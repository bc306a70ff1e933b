/*
 * Runs the coin shop on top of StripShop: it opens and closes the strip of slots, switches it off
 * while an advert is under way and plays the spark trail that unlocks the portal.
 * ShowCoinShopScreen and HideCoinShopScreen also take over and give back play, which their
 * Immediately variants leave alone. A trail has to be asked for with PostponeShowPortalOnStart
 * after the last hiding and before ShowCoinShopScreen, since hiding drops the request.
 */
#include "economy/coin_shop_screen.h"

#include "economy/shop_folds_screen.h"
#include "economy/shop_slot.h"
#include "engine/resources/fields.h"
#include "interface/interface.h"
#include "interface/interface_attach_to.h"
#include "interface/play_state.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "coinshopscreen";

const Vec2 kTrailSize{3.5f, 6.85f};
const Vec2 kTrailShift{0.05f, 0};
const Vec2 kTrailJitter{0.2f, 0.2f};
const Vec2 kTrailGap{0.02f, 0.05f};
// The last spark of a leg is cut to its end: 3.5 gives 7 sparks and 6.85 gives 14, the last step
// being 0.35, so a lap has 42.
constexpr float kTrailStep = 0.5f;

}  // namespace

void CoinShopScreen::Describe(Fields& fields) {
  DescribeStrip(fields);
  fields("coinShopSlots", coinShopSlots);
}

void CoinShopScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, &CoinShopScreen::Reset);
  SetUpStrip(coinShopSlots);
}

void CoinShopScreen::Reset() {
  ImmediatelyHideCoinShopScreen();
  isTownfartSparklesInProgress = false;
}

void CoinShopScreen::ShowCoinShopScreen() {
  if (!questTownfartExplained) questTownfartExplained = QuestManager::GetQuestWith(QuestId::kTownfartExplained);
  TakeOverPlay(kToken);
  ImmediatelyShowCoinShopScreen();
  if (showPortalOnStart) Start(TownfartSparklesSequence());
}

// Play is given back whatever the argument, which decides only about the lights.
void CoinShopScreen::HideCoinShopScreen(bool unpauseGamePlay) {
  ImmediatelyHideCoinShopScreen();
  GiveBackPlay(kToken);
  if (unpauseGamePlay) RestoreLights();
}

void CoinShopScreen::ImmediatelyShowCoinShopScreen() {
  ShowStrip(coinShopSlots, "coinshop_header", "coins");
  GoToFirst(coinShopSlots);
}

void CoinShopScreen::ImmediatelyHideCoinShopScreen() {
  showPortalOnStart = false;
  HideStrip(coinShopSlots);
}

void CoinShopScreen::SetBuyProcessing(bool processing) {
  ShopFoldsScreen::Instance()->SetFoldsAndExitVisible(!processing);
  for (const auto& slot : coinShopSlots) {
    if (processing) {
      slot->SetEnableButton(false);
    } else {
      // Each slot works out its own state again, as not all of them need have been enabled before.
      slot->UpdateSlotEnabled();
    }
  }
}

Sequence CoinShopScreen::TownfartSparklesSequence() {
  isTownfartSparklesInProgress = true;
  const Ref<ShopSlot> portal = coinShopSlots.front();
  const std::array legs{Vec2(kTrailSize.x, 0), Vec2(0, -kTrailSize.y), Vec2(-kTrailSize.x, 0), Vec2(0, kTrailSize.y)};
  // The top left corner, 1.75 left of and 3.425 above the shifted portal; the four legs run
  // clockwise from here and back.
  Vec2 corner = portal->GetNode().Position() + kTrailShift + Vec2(-kTrailSize.x, kTrailSize.y) / 2.0f;
  SparkList sparks;
  for (const Vec2 leg : legs) {
    for (float way = 0; way < Length(leg);) {
      way = std::min(way + kTrailStep, Length(leg));
      sparks.Add(SparkInRect(corner + Normalized(leg) * way, kTrailJitter));
      co_await Seconds(Globals::RandomFromTheRange(kTrailGap));
    }
    corner += leg;
  }

  if (portal->meshAttachTo) portal->meshAttachTo->SizeUpAttachSize();
  sparks.FinishAll();
  UnlockPortal();
  isTownfartSparklesInProgress = false;
}

// A missing quest, or one past the not-accessible stage, leaves everything as it is.
void CoinShopScreen::UnlockPortal() {
  if (!questTownfartExplained || !questTownfartExplained->IsNotAccessibleYet()) return;
  questTownfartExplained->MakeMeReadyToComplete();
  questTownfartExplained->MakeMeCompleted();
  for (const auto& slot : coinShopSlots) {
    if (slot->OpensFastTravel()) slot->UpdateSlotEnabled();
  }
}

}  // namespace grubbin
