/*
 * Plays the upgrade shop through a running game: coins are handed out, upgrades are chosen and
 * bought by tap or pad, and the results are read back from the hero, the slots and the saved
 * record. The helpers follow the course of a purchase, which is to select a slot, wait for the
 * running purchase to end, then leave the shop and save before a restart is tried. Shop and Card
 * fetch their screens anew at each call, so nothing is held across a restart. The test at the end
 * covers the card that presents a recipe and how its showings queue.
 */
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "economy/coin_shop_screen.h"
#include "economy/debug_upgrades.h"
#include "economy/recipe_screen.h"
#include "economy/shop_buttons.h"
#include "economy/shop_folds_screen.h"
#include "economy/upgrade_buttons.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/resources/resources.h"
#include "front_end/menu_button.h"
#include "hero/fart.h"
#include "hero/fart_manager.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_popup.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

using testing::HasSubstr;

Ref<UpgradeShopScreen> Shop() { return UpgradeShopScreen::Instance(); }
Ref<UpgradeSlot> Slot(std::string_view name) { return Shop()->GetUpgradeSlot(name); }
Ref<RecipeScreen> Card() { return Hud()->recipeScreen; }

// Goes through real taps, so the screen gets 0.7 seconds before the first one. The check at the
// end ties the buy button to the wanted slot, because a later tap on that button buys whatever is
// selected. A failed assertion here leaves this helper but not the calling test.
void SelectInHeroTree(Playtest& game, std::string_view name) {
  Shop()->ShowUpgradeScreen();
  game.Run(0.7s);
  game.Tap(Shop()->folds.at(0));
  game.Tap(Slot(name));
  ASSERT_EQ(Shop()->buyButton->myUpgradeSlot, Slot(name));
}

// Without the first check a tap that started nothing would pass unnoticed, since the flag would
// already be down and the wait would end at once.
void WaitForPurchase(Playtest& game) {
  ASSERT_TRUE(Shop()->upgradeInProgress);
  ASSERT_TRUE(game.RunUntil([] { return !Shop()->upgradeInProgress; }));
}

// The shop has to be left before the world is stored. Tests read the saved record or restart only
// after this.
void LeaveAndSave(Playtest& game) {
  game.Step(2);
  game.Tap(ShopFoldsScreen::Instance()->exitButton);
  ASSERT_TRUE(game.RunUntil(IsPlayFree, 0.2s));
  WorldGenerator::Instance()->RememberWorldAsAChamberLow("test");
}

TEST(Upgrades, APurchaseCannotBeDisturbedAndSurvivesARestart) {
  Playtest game({.chamber = "arena"});
  Player::CollectCoins(25);
  SelectInHeroTree(game, "GrubbinHearts");
  game.Tap(Shop()->buyButton);
  // These three taps fall within the running purchase. They must not switch the choice, open a
  // popup or buy again: 25 coins become 15, so 10 were spent, and the level saved below is 1.
  game.Tap(Shop()->folds.at(1));
  game.Tap(ShopFoldsScreen::Instance()->GetFoldWith("items"));
  game.Tap(Shop()->buyButton);
  EXPECT_FALSE(IngamePopup::Instance()->showInProgress);
  WaitForPurchase(game);

  EXPECT_EQ(Player::GetCollectedCoins(), 15);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 8);
  EXPECT_FALSE(Slot("GrubbinSpeed")->IsLocked());
  LeaveAndSave(game);
  EXPECT_THAT(game.Record("slot1.header"), HasSubstr("grubbinUpgrades=GrubbinHearts:1"));

  game.QuitAndResume();
  EXPECT_EQ(game.Hero()->GetMaxHeartsHalves(), 8);
  EXPECT_FALSE(Slot("GrubbinSpeed")->IsLocked());
}

TEST(Upgrades, BuyingAFartShowsItsCardOnceAndUnlocksIt) {
  Playtest game({.chamber = "arena"});
  Player::CollectCoins(500);
  Slot("FartHeal")->SetLevel(1);
  SelectInHeroTree(game, "FartFreeze");
  game.Tap(Shop()->buyButton);
  WaitForPurchase(game);

  EXPECT_NEAR(game.TimeUntil([] { return Card()->IsCardVisible(); }), 0.25f, 0.03f);
  // The card ignores a tap 0.65 seconds after it appeared and obeys one about half a second later.
  // The first tap therefore has to leave it open, and the second has to close it.
  game.Run(0.65s);
  game.TapPixel(kEmptyPixel);
  game.Run(0.5s);
  ASSERT_TRUE(Card()->IsCardVisible()) << "That tap came too early.";
  game.TapPixel(kEmptyPixel);
  EXPECT_TRUE(game.RunUntil([] { return !Card()->showRecipeInProgress; }, 0.2s));
  EXPECT_TRUE(FartManager::GetFartWith("FartFreeze")->IsFartUnlocked());

  LeaveAndSave(game);
  EXPECT_THAT(game.Record("slot1.header"), HasSubstr("recipesLaunched=Items/ScrollFartFreeze"));
  game.QuitAndResume();
  // Here the wait is meant to run out: a recipe recorded as launched must not show its card again,
  // though the fart itself stays unlocked.
  EXPECT_FALSE(game.RunUntil([] { return Card()->showRecipeInProgress; }, 1s));
  EXPECT_TRUE(FartManager::GetFartWith("FartFreeze")->IsFartUnlocked());
}

TEST(Upgrades, ABoughtFartLeavesNoGapInThePanel) {
  Playtest game({.chamber = "arena"});
  Slot("FartPower")->MakeUpgradeDebug();
  game.Step(2);
  // This is the one fart the test hands out, so it must sit on the first button and not behind
  // empty places.
  EXPECT_EQ(Hud()->fartsPanel->fartButtons.front()->myFart->itemId, "Items/ScrollFartPower");
}

TEST(Upgrades, OnlyALackOfCoinsLeadsToTheCoinShop) {
  Playtest game({.chamber = "arena"});
  SelectInHeroTree(game, "GrubbinSpeed");
  game.Tap(Shop()->buyButton);
  // A locked slot refuses in silence. GrubbinHearts below can be bought but there are no coins for
  // it, and that is the case which opens the popup.
  EXPECT_FALSE(IngamePopup::Instance()->showInProgress) << "It is locked.";

  game.Tap(Slot("GrubbinHearts"));
  game.Tap(Shop()->buyButton);
  game.Step(2);
  game.Tap(IngamePopup::Instance()->acceptButton);
  game.Step(2);
  EXPECT_TRUE(CoinShopScreen::Instance()->visible);
  EXPECT_FALSE(Shop()->visible);
}

TEST(Upgrades, LevelsStayWithinThePipsAndAResetLocksAgain) {
  Playtest game({.chamber = "arena"});
  Player::CollectCoins(9999);
  Player::CollectGems(99);
  const auto burning = Slot("FirepoopBurning");
  EXPECT_FALSE(burning->CanBeBought());
  // Coins and gems are plentiful, so it was the recipe that held the slot back.
  RecipesManager::Instance()->GetRecipeWith("Recipe_Firepoop")->accessType = Recipe::AccessType::Accessible;
  EXPECT_TRUE(burning->CanBeBought());
  // Levels are held between 0 and the number of pips, which is 1 here: 7 becomes 1 and -2 becomes
  // 0. A slot at its top level can no longer be bought.
  burning->SetLevel(7);
  EXPECT_EQ(burning->level, 1);
  EXPECT_FALSE(burning->CanBeBought());
  burning->SetLevel(-2);
  EXPECT_EQ(burning->level, 0);

  // Level 2 here opens ApoopSpikey. After both resets the two are locked again, while ApoopNumber
  // stays open.
  Slot("ApoopAttack")->SetLevel(2);
  EXPECT_FALSE(Slot("ApoopSpikey")->IsLocked());
  Shop()->ResetUpgradesLKevels();
  Shop()->ResetUpgradesLocks();
  EXPECT_EQ(Shop()->GetUpgradeValueWith("ApoopAttack"), 0);
  EXPECT_TRUE(Slot("ApoopAttack")->IsLocked() && Slot("ApoopSpikey")->IsLocked());
  EXPECT_FALSE(Slot("ApoopNumber")->IsLocked());

  EXPECT_EQ(Shop()->GetUpgradeValueWith(""), 0);
  EXPECT_EQ(Shop()->GetUpgradeValueWith("Wings"), 0);
  // An unknown name yields 0 and is also reported as a problem.
  ExpectProblem("name: Wings is not added");
}

TEST(Upgrades, TheSpikyPoopIsMadeWhileItsOwnIngredientsLast) {
  Playtest game({.chamber = "arena"});
  // Asks again at each call, so the answer follows the present items and levels. The spiky one
  // needs both its upgrade and the pod, and once the pod is gone the plain one is offered again.
  const auto made = [] { return IngameButtonPoop::GetRecipeIfCanBeMade()->GetProductId(); };
  Give("Items/Carrot", 2);
  Give("Items/Pod", 1);
  EXPECT_EQ(made(), "Poops/APoop");
  Slot("ApoopSpikey")->SetLevel(1);
  EXPECT_EQ(made(), "Poops/Spikey");
  Player::ConsumeItem("Items/Pod", 1, false);
  EXPECT_EQ(made(), "Poops/APoop");
}

TEST(Upgrades, ThePadBuysTheSelectedOne) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  Player::CollectCoins(500);
  Shop()->ShowUpgradeScreen();
  game.Run(0.7s);
  // No slot is tapped in this test. The three presses must leave a purchase running, which
  // WaitForPurchase asserts, and the level read at the end tells which slot was bought.
  game.Press(PadButton::AButtonPad);
  game.Press(PadButton::RBButtonPad);
  game.Press(PadButton::AButtonPad);
  WaitForPurchase(game);
  EXPECT_TRUE(Shop()->visible);
  EXPECT_EQ(Shop()->GetUpgradeLevelWith("ApoopNumber"), 1);
}

TEST(Upgrades, DeveloperPresetsFollowTheTemplate) {
  const std::string presets = R"(
components:
  DebugUpgrades:
    interfaceTemplate: /Interface/Interface
    debugUpgrades: [{name: ApoopNumber, level: 9}, {name: Wings, level: 1}]
)";
  Playtest game({.chamber = "arena", .files = {{"Presets.yaml", presets}}});
  const auto debug = Instantiate(Resources::Load<DebugUpgrades>("Presets"));
  // The file lists two entries, one with an unknown name, yet the loaded object must hold one for
  // each slot of the shop.
  EXPECT_EQ(debug->debugUpgrades.size(), Shop()->AllSlots().size());
  debug->SetDebugUpgradesIntoGameplay();
  // The file asks for level 9, but the slot stops at 3.
  EXPECT_EQ(Shop()->GetUpgradeLevelWith("ApoopNumber"), 3);
}

TEST(DiscoveryCard, CardsQueueAndOneWhoseHostIsGoneCloses) {
  Playtest game({.chamber = "arena"});
  const auto host = Node::Create("Altar")->AddComponent<Component>();
  bool secondShown = false;
  Card()->SetTeleport();
  // The first showing runs on a node that is destroyed halfway, the second on the HUD, where it
  // waits its turn. The card has to notice the lost host and close, or the second would wait
  // forever.
  host->Start(Card()->ShowRecipeSequence("first"));
  Hud()->Start(Card()->ShowRecipeSequence("second", [&] { secondShown = true; }));
  game.Run(2s);
  host->GetNode().Destroy();
  game.Step(3);
  EXPECT_FALSE(Card()->IsCardVisible());

  game.Run(2s);
  game.TapPixel(kEmptyPixel);
  EXPECT_TRUE(game.RunUntil(IsPlayFree, 1s));
  EXPECT_TRUE(secondShown);
}

}  // namespace
}  // namespace grubbin
