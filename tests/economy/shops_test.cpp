/*
 * Buys, drags and switches tabs in the shops by touch, joystick and pad, and checks the coins, the
 * goods and the hold on play. A purchase runs from a tap on a slot through the reward popup, and
 * the goods arrive shortly after the popup has closed. The shop screens are shared instances
 * inside a common frame of tabs. Helpers open a tab or close the popup with the waits that these
 * need before they accept input.
 */
#include "chamber_objects/item.h"
#include "economy/coin_shop_screen.h"
#include "economy/coin_shop_slot.h"
#include "economy/item_shop_screen.h"
#include "economy/recipe_screen.h"
#include "economy/reward_shop_screen.h"
#include "economy/rewarded_ad.h"
#include "economy/scroll_shop_screen.h"
#include "economy/shop_buttons.h"
#include "economy/shop_folds_screen.h"
#include "economy/shop_screen_extension.h"
#include "economy/upgrade_shop_screen.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_popup.h"
#include "story/quest.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

Ref<ShopFoldsScreen> Frame() { return ShopFoldsScreen::Instance(); }
Ref<RewardShopScreen> Reward() { return RewardShopScreen::Instance(); }
Ref<ShopSlot> ItemSlot(int index) { return ItemShopScreen::Instance()->coinShopSlots.at(index); }
// The list holds the general slot type, so the advert's slot is cast to reach its payout.
Ref<CoinShopSlot> AdvertSlot() { return CoinShopScreen::Instance()->coinShopSlots.at(1).As<CoinShopSlot>(); }

// The run gets past the moment in which the frame's exit ignores taps.
void Open(Playtest& game, std::string_view tab) {
  ShopFoldsScreen::SwitchTo(tab);
  game.Run(0.7s);
}

// The popup has to be up for a while before a tap closes it, hence the second of waiting. A failed
// assertion ends this helper but not the test that called it.
void CloseReward(Playtest& game) {
  ASSERT_TRUE(Reward()->visible);
  game.Run(1s);
  game.TapPixel(kEmptyPixel);
  ASSERT_FALSE(Reward()->visible);
}

TEST(ItemShop, TakesThePriceAtOnceAndGivesTheGoodsAfterThePopup) {
  Playtest game({.chamber = "arena"});
  const auto slot = ItemSlot(0);
  // One coin more than the price: exactly 1 must be left, which also makes the next purchase too
  // dear.
  Player::CollectCoins(slot->costInCoins + 1);
  Open(game, "items");
  game.Tap(slot);
  EXPECT_EQ(Player::GetCollectedCoins(), 1);
  // The popup lies over the frame, so this tap must not close anything; CloseReward asserts that
  // the popup is still there.
  game.Tap(Frame()->exitButton);
  CloseReward(game);
  // Closing the popup doesn't hand over the goods in the same frame; they are there 0.2 second
  // later.
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), 0);
  game.Run(0.2s);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), slot->itemsToGetCount.at(0));
  EXPECT_EQ(slot->actionButtonSpriteRenderer->color, Color::Grey(0.5f));

  const auto popup = IngamePopup::Instance();
  // Cancel comes first because accepting leaves the item shop for the coin shop. The assertion at
  // the start of the second round shows that cancelling opened nothing.
  for (const auto& answer : {popup->cancelButton, popup->acceptButton}) {
    game.Run(0.6s);
    ASSERT_FALSE(popup->showInProgress || CoinShopScreen::Instance()->visible);
    game.Tap(slot);
    game.Step(2);
    ASSERT_TRUE(popup->showInProgress);
    game.Tap(answer);
  }
  game.Step(3);
  EXPECT_TRUE(CoinShopScreen::Instance()->visible);
  EXPECT_FALSE(ItemShopScreen::Instance()->visible);
}

TEST(ItemShop, ADragMovesTheStripAndBuysNothing) {
  Playtest game({.chamber = "arena"});
  Player::CollectCoins(500);
  Open(game, "items");
  const auto strip = ItemShopScreen::Instance()->shopScreenExtension;
  const Vec2 pixel = Playtest::PixelOf(ItemSlot(1)->GetNode());
  game.Press(pixel);
  game.DragTo(pixel - Vec2(100, 0));
  game.Release();
  // The drag of 100 pixels to the left is more than the strip can move, so it stops at its
  // minimum.
  EXPECT_EQ(strip->xOffset, strip->xOffsetMin);
  EXPECT_EQ(Player::GetCollectedCoins(), 500);
  // The same slot sells on a plain tap, so it was the drag that kept it from selling before.
  game.Tap(ItemSlot(1));
  EXPECT_EQ(Player::GetCollectedCoins(), 500 - ItemSlot(1)->costInCoins);
}

TEST(ItemShop, ThePadCannotBuyAgainWhileThePopupCloses) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  Player::CollectCoins(ItemSlot(0)->costInCoins);
  Open(game, "items");
  game.Press(PadButton::AButtonPad);
  ASSERT_TRUE(Reward()->visible);
  game.Run(1s);
  // These presses fall into the closing of the popup. The item shop must still be open afterwards:
  // A must not try another purchase without coins, and RB must not change the tab.
  for (int press = 0; press < 3; ++press) {
    game.Press(PadButton::AButtonPad);
    game.Press(PadButton::RBButtonPad);
  }
  EXPECT_EQ(Player::GetCollectedCoins(), 0);
  EXPECT_TRUE(ItemShopScreen::Instance()->visible);
}

TEST(ScrollShop, AFirstScrollShowsItsCardAndChargesTheButton) {
  Playtest game({.chamber = "arena"});
  Player::CollectCoins(500);
  Open(game, "scrolls");
  const auto shop = ScrollShopScreen::Instance();
  const auto slot = shop->scrollShopSlots.at(1);
  // A strip that fits on the screen stands in the middle and does not move.
  EXPECT_NEAR(Playtest::PixelOf(slot->GetNode()).x, 640, 1);
  // The offset is kept so that a forced move can be shown to have no effect on a strip that fits.
  const float offset = shop->shopScreenExtension->xOffset;
  shop->shopScreenExtension->UpdateOffset(4, false);
  EXPECT_EQ(shop->shopScreenExtension->xOffset, offset);

  game.Tap(slot);
  CloseReward(game);
  game.Run(1s);
  // The card comes up after the reward popup has closed, which is why a second is run first.
  EXPECT_TRUE(Hud()->recipeScreen->IsCardVisible());
  EXPECT_EQ(Hud()->fartsPanel->fartButtons.at(0)->fartCounter, slot->itemsToGetCount.at(0));
}

TEST(ShopFrame, PlayStaysHeldAcrossTheTabsUntilTheExit) {
  Playtest game({.chamber = "arena"});
  game.Tap(Hud()->coinsButton2);
  for (const char* tab : {"items", "scrolls", "upgrades", "coins", "items"}) {
    game.Tap(Frame()->GetFoldWith(tab));
    EXPECT_TRUE(Frame()->GetFoldWith(tab)->IsActive());
    // Exactly one hold must exist at a time. With none, play would slip in between two tabs; a
    // second one would keep the hero held after the exit.
    EXPECT_EQ(game.Hero()->gameplayBlokcers.Tokens().size(), 1u) << tab;
  }
  game.Tap(Frame()->exitButton);
  EXPECT_TRUE(Frame()->isVisible) << "The exit is deaf for a moment.";
  // The exit starts listening again within this time after the last change of tab.
  game.Run(0.6s);
  game.Tap(Frame()->exitButton);
  EXPECT_TRUE(IsPlayFree());
}

// Goes through a whole purchase with the other touch control, from opening the shop to free play
// with the goods in hand.
TEST(ShopFrame, WorksWithTheOnScreenJoystickToo) {
  Playtest game({.chamber = "arena", .controls = InputType::TouchJoystick});
  Player::CollectCoins(500);
  game.Tap(Hud()->coinsButton2);
  game.Tap(Frame()->GetFoldWith("items"));
  game.Run(0.7s);
  game.Tap(ItemSlot(0));
  CloseReward(game);
  game.Run(1s);
  game.Tap(Frame()->exitButton);
  EXPECT_TRUE(IsPlayFree());
  EXPECT_GT(Player::HowManyItemsCollected("Items/Carrot"), 0);
}

TEST(ShopFrame, ThePadCyclesPastTheHiddenTab) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  Open(game, "items");
  // The right shoulder button goes from the items through scrolls and upgrades back to the items,
  // passing over the coins tab. From the items, the left one wraps round to the upgrades.
  for (const char* tab : {"scrolls", "upgrades", "items"}) {
    game.Press(PadButton::RBButtonPad);
    EXPECT_TRUE(Frame()->GetFoldWith(tab)->IsActive()) << tab;
  }
  game.Press(PadButton::LBButtonPad);
  EXPECT_TRUE(UpgradeShopScreen::Instance()->visible);
}

TEST(CoinShop, TheHintLeadsToTheTrailThatUnlocksThePortal) {
  Playtest game({.chamber = "arena"});
  const auto shop = CoinShopScreen::Instance();
  // Makes the explanation unfinished again, so that the hint and the trail can play.
  QuestManager::GetQuestWith("TownfartExplained")->Reset();
  Player::CollectCoins(100);
  Hud()->OnCanBuyCoins(true);
  game.Run(0.5s);
  // The lower part of the interface is hidden while the hint points at the coins, and must return
  // once the shop is left.
  EXPECT_FALSE(Hud()->bottomSceneObject->IsActiveSelf());
  game.Tap(Hud()->coinsButton2);
  ASSERT_TRUE(shop->isTownfartSparklesInProgress);
  // The portal's slot stays locked while the trail runs; its end completes the quest and unlocks
  // the slot.
  EXPECT_FALSE(shop->coinShopSlots.front()->IsSlotEnabled());

  ASSERT_TRUE(game.RunUntil([&] { return !shop->isTownfartSparklesInProgress; }, 2.5s));
  EXPECT_TRUE(QuestManager::IsCompleted("TownfartExplained"));
  EXPECT_TRUE(shop->coinShopSlots.front()->IsSlotEnabled());
  game.Tap(Frame()->exitButton);
  EXPECT_TRUE(IsPlayFree());
  EXPECT_TRUE(Hud()->bottomSceneObject->IsActiveSelf());
}

TEST(CoinShop, TheTrailHas42SparksAndIsDrawnOnce) {
  Playtest game({.chamber = "arena"});
  CoinShopScreen::Instance()->PostponeShowPortalOnStart();
  // The first showing draws the trail and the second must draw nothing, hence 42 and then 0.
  for (const int expected : {42, 0}) {
    // A pooled spark comes back at another place, so places are counted.
    std::vector<Vec2> places;
    CoinShopScreen::Instance()->ShowCoinShopScreen();
    // Looks at the live sparks in every frame for four seconds, since a single look would miss
    // those already gone or still to come.
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
      for (const auto& spark : LiveParticles("Particles/SparkleInterface"))
        AddOnce(places, spark->GetNode().Position());
      game.Step();
    }
    EXPECT_EQ(Count(places), expected);
    CoinShopSlot::CloseCoinShop();
  }
}

TEST(Advert, PaysUnlessItIsBrokenOffOrOffline) {
  struct Case {
    bool online, available, cancelled, pays;
    std::string advertiser;
  };
  // The cases are a finished advert, one broken off, none to show and no connection. Having no
  // advert to show still pays, as the player isn't to blame; breaking off or being offline
  // doesn't.
  for (const Case& test :
       {Case{true, true, false, true, "Fake"}, Case{true, true, true, false, "Fake"},
        Case{true, false, false, true, "No ad to show"}, Case{false, true, false, false, "No internet"}}) {
    SCOPED_TRACE(test.advertiser);
    // A new game for each case, so the events and coins of one can't be counted in the next.
    Playtest game({.chamber = "arena"});
    game.Fakes().probe->SetOnline(test.online);
    game.Fakes().adverts->available = test.available;
    game.Fakes().adverts->cancelled = test.cancelled;
    Open(game, "coins");
    game.Tap(AdvertSlot());
    game.Run(0.5s);

    const auto events = game.Fakes().analytics->Sent("rewardedAdCompleted");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("advertiser"), test.advertiser);
    EXPECT_EQ(events[0].at("completed"), test.pays ? "True" : "False");
    // Offline, the attempt ends before an advert starts: there is no start event and a popup tells
    // the player, yet a completion event is still sent.
    EXPECT_EQ(game.Fakes().analytics->Sent("rewardedAdStart").empty(), !test.online);
    EXPECT_EQ(IngamePopup::Instance()->showInProgress, !test.online);
    // Whatever the outcome, the slot must be usable again and the block on the hero's input
    // lifted.
    EXPECT_TRUE(AdvertSlot()->IsSlotEnabled());
    EXPECT_FALSE(game.Hero()->inputBlockers.Has("coinshopwait"));
    ASSERT_EQ(Reward()->visible, test.pays);
    if (!test.pays) continue;

    CloseReward(game);
    game.Run(0.2s);
    // The line break belongs to the search: without it, a payout of 50 would also be found in
    // "coins=500".
    const std::string coins = fmt::format("coins={}\n", AdvertSlot()->coinsToGet);
    // The saved record follows the payout by about two seconds, so it is polled rather than read
    // at once.
    EXPECT_NEAR(game.TimeUntil([&] { return game.Record("slot1.header").find(coins) != std::string::npos; }), 2, 0.1f);
  }
}

}  // namespace
}  // namespace grubbin
