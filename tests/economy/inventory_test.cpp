/*
 * Opens the inventory with a prepared collection and checks its scrolling, counts, tooltips,
 * selection by pad and its hold on play. The helpers work on the shared screen and on the player's
 * static collection. The tests fill that collection before they open the screen and then advance
 * time in small runs.
 */
#include "chamber_objects/item.h"
#include "core/texts_from_csv.h"
#include "economy/inventory/inventory_slots.h"
#include "economy/inventory/slot_rows.h"
#include "economy/inventory_screen.h"
#include "economy/recipe_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "front_end/menu_button.h"
#include "front_end/menu_options_screen.h"
#include "interface/fade_manager.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_button_inventory.h"
#include "interface/ingame_farts_panel.h"
#include "interface/tooltip.h"

namespace grubbin {
namespace {

Ref<InventoryScreen> Inventory() { return InventoryScreen::Instance(); }
// Zero shows the top rows; the value grows as the grid moves up, and 1.5 brings the fourth row
// into view.
float GridY() { return Inventory()->itemsTab->LocalPosition().y; }

// Returns when the opening has finished, so later times count from there.
// AFadeClosesItEvenWhileItOpens calls ShowInventory directly to skip this wait.
void Open(Playtest& game) {
  Inventory()->ShowInventory(false);
  ASSERT_TRUE(game.RunUntil([] { return !Inventory()->showInProgress; }));
}

// Sets the count of the first kinds to 1, replacing what was there. Asking for more kinds than the
// folder holds makes at() throw.
void GiveKindsOfItems(int kinds) {
  const auto items = Resources::LoadAll<Item>("Elements/Items");
  for (int i = 0; i < kinds; ++i) (*Player::itemsCollected)[items.at(i)->elementId] = 1;
}

TEST(InventoryScreen, AFourthRowIsPreviewedAndCanBeDraggedTo) {
  Playtest game({.chamber = "arena"});
  GiveKindsOfItems(26);
  Player::CollectGems(1);
  Open(game);
  // 26 kinds, the gems and the coins make 28. Three rows of nine hold 27, so one slot spills into
  // a fourth row and the list grows to 36.
  EXPECT_EQ(Inventory()->itemslotsCount, 28);
  EXPECT_EQ(Inventory()->itemslotList.size(), 36u);
  // The runs add up: the grid rests at 0.95 second, shows the fourth row at 3.45 and is back at
  // 4.45. The hero's time stands still throughout.
  for (const auto& [time, y] : {std::pair(0.95s, 0.0f), {2.5s, 1.5f}, {1.0s, 0.0f}}) {
    game.Run(time);
    EXPECT_NEAR(GridY(), y, 0.01f);
    EXPECT_EQ(game.Hero()->GetDeltaTime(), 0);
  }

  const Vec2 pixel = Playtest::PixelOf(Inventory()->itemslotList.at(22)->GetNode());
  game.Press(pixel);
  game.DragTo(pixel + Vec2(0, 300));
  // The finger can pull the grid a quarter beyond its end, to 1.875; on release it springs back to
  // 1.5.
  EXPECT_FLOAT_EQ(GridY(), 1.25f * 1.5f);
  game.Release();
  game.Run(1s);
  EXPECT_NEAR(GridY(), 1.5f, 0.01f);
  // The first slot has been scrolled out of view, so its count must not be drawn outside the grid.
  EXPECT_FALSE(Inventory()->itemslotList.at(0)->countText->IsEnabled());
}

TEST(InventoryScreen, TheRowsTellWhatCanBeMadeAndOneTooltipShowsAtATime) {
  Playtest game({.chamber = "arena"});
  Give("Items/Carrot", 5);
  UpgradeShopScreen::Instance()->GetUpgradeSlot("ApoopSpikey")->SetLevel(1);
  Hud()->recipeScreen->AddRecipeLaunched("Items/ScrollFartPower");
  Hud()->fartsPanel->RefreshFartButons();
  Hud()->HideIngameInterfaceImmediately();
  Open(game);
  const auto poops = Inventory()->poopslotsSubscreen->slots;
  const auto farts = Inventory()->fartslotsSubscreen->slots;
  EXPECT_EQ(poops.at(0)->countText->text, "2");
  EXPECT_THAT(poops.at(0)->tooltip->tooltipText->text, testing::HasSubstr("\n" + Localised("spikey_name")));
  EXPECT_EQ(poops.at(1)->tooltip->tooltipText->text, Localised("inventory_poop_locked"));
  EXPECT_EQ(farts.at(0)->countText->text, "0");
  // A known recipe that can't be made shows "0", whereas a slot without a known recipe stays
  // blank.
  EXPECT_EQ(farts.at(1)->countText->text, "");

  const auto coins = Inventory()->itemslotList.at(0);
  game.Step(2);
  game.Tap(coins);
  EXPECT_TRUE(coins->tooltip->IsVisible());
  game.Tap(poops.at(0));
  EXPECT_FALSE(coins->tooltip->IsVisible());
  EXPECT_NEAR(game.TimeUntil([&] { return !poops.at(0)->tooltip->IsVisible(); }), 4, 0.1f);
}

TEST(InventoryScreen, ThePadRepeatsItsStepsAndStaysOnFilledSlots) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  GiveKindsOfItems(4);
  (*Player::itemsCollected)["Items/Unheard"] = 1;
  (*Player::itemsCollected)[""] = 1;
  Open(game);
  // Four kinds and the coins give 5; the two entries written straight into the collection don't
  // count.
  EXPECT_EQ(Inventory()->itemslotsCount, 5);

  InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, 1);
  // With the stick held, the selection is on slot 1 after 0.4 second, 2 after 0.6 and 3 after 0.8.
  // Two more seconds would allow many steps, but it stops at 4, the last filled slot.
  for (const auto& [time, index] : {std::pair(0.4s, 1), {0.2s, 2}, {0.2s, 3}, {2.0s, 4}}) {
    game.Run(time);
    EXPECT_EQ(IndexOf(Inventory()->itemslotList, Inventory()->selectedItem), index);
  }
  InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, 0);
  EXPECT_NEAR(game.TimeUntil([] { return Inventory()->selectedItem->tooltip->IsVisible(); }), 0.7f, 0.1f);
}

TEST(InventoryScreen, PlayStaysHeldOnTheWayThroughTheOptions) {
  Playtest game({.chamber = "arena"});
  game.Tap(Hud()->buttonInventory);
  game.Run(1.2s);
  game.Tap(Inventory()->ingameButtonInventorySettings);
  const auto options = Inventory()->optionsScreenInstance;
  ASSERT_TRUE(options->isVisible);
  game.Step(2);
  game.Tap(options->buttonBackToMenu);
  game.Step(2);
  ASSERT_TRUE(Inventory()->visible);
  // The options replaced the inventory and gave way to it again; the hold on the hero's time must
  // survive both changes.
  EXPECT_EQ(game.Hero()->GetDeltaTime(), 0);
  game.Tap(Inventory()->ingameButtonInventoryExit);
  EXPECT_TRUE(IsPlayFree());
}

TEST(InventoryScreen, AFadeClosesItEvenWhileItOpens) {
  Playtest game({.chamber = "arena"});
  Inventory()->ShowInventory(false);
  // Follows the opening call with no frame between them, so the fade meets a screen that is still
  // opening.
  FadeManager::Instance()->StartFadeOut(1);
  game.Run(0.5s);
  EXPECT_FALSE(Inventory()->meshSceneObject->IsActiveSelf());
  EXPECT_TRUE(IsPlayFree());
}

}  // namespace
}  // namespace grubbin
