/*
 * Follows the way from the hero's death to the wheel, and from there either to a prize that
 * revives him or to a restart of the chamber. The helpers belong in the order Die, Swipe, LandOn,
 * TakePrize, each waiting for the state that the next one needs. The sector is forced by
 * overwriting the wheel's angle, so no result depends on where a spin happens to end. Further
 * tests check the timing of the death screen, the step from angle to prize, and play with a pad,
 * where the wheel does not appear.
 */
#include "chamber_objects/item_kinds.h"
#include "core/texts_from_csv.h"
#include "economy/recipe_screen.h"
#include "economy/reward_shop_screen.h"
#include "economy/wheel/wheel_parts.h"
#include "economy/wheel_of_fartune_screen.h"
#include "enemies/boss_health_bar.h"
#include "engine/render/sprite_renderer.h"
#include "hero/fart.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_farts_panel.h"
#include "interface/interface_attach_to.h"
#include "interface/you_grubbind_screen.h"

namespace grubbin {
namespace {

using FartuneType = WheelOfFartuneScreen::FartuneType;

Ref<WheelOfFartuneScreen> Wheel() { return WheelOfFartuneScreen::Instance(); }

// Waits for the wheel itself, so it fails with a pad, where the wheel stays hidden.
void Die(Playtest& game) {
  game.Hero()->GetHurt(100, {}, true);
  ASSERT_TRUE(game.RunUntil([] { return Wheel()->visible; }));
  game.Step(2);
}

// Draws a level stroke through the middle of the wheel, half of its length on either side. A
// length of 6 runs from -3 to 3, and a negative one goes from right to left. The closing step lets
// the release take effect.
void Swipe(Playtest& game, float units) {
  const Vec2 centre = Wheel()->GetNode().Position();
  game.Press(Playtest::PixelOf(centre - Vec2(units / 2, 0)));
  game.DragTo(Playtest::PixelOf(centre + Vec2(units / 2, 0)));
  game.Release();
  game.Step();
}

/// Keeps the wheel in one sector until the spin has been judged.
void LandOn(Playtest& game, FartuneType sector) {
  // A further event of this name is the sign that the spin has been judged, so the count is taken
  // beforehand.
  const std::size_t spins = game.Fakes().analytics->Sent("wheelOfFartune").size();
  ASSERT_TRUE(game.RunUntil([&] {
    // Sectors are 60 degrees wide and 30 aims at the middle. Sector 2 gives 120 + 30 - 720 = -570,
    // which is 150 after two whole turns, so negative angles are covered too. The angle is set
    // again at each check because the wheel keeps turning.
    Wheel()->wheelAngle = 60.0f * static_cast<float>(sector) + 30 - 720;
    return game.Fakes().analytics->Sent("wheelOfFartune").size() > spins;
  }));
}

void TakePrize(Playtest& game) {
  ASSERT_TRUE(RewardShopScreen::Instance()->visible);
  game.Run(1s);
  game.TapPixel(kEmptyPixel);
  ASSERT_TRUE(game.RunUntil([&] { return !game.Hero()->IsPlayerDead(); }, 1s));
}

TEST(DeathScreen, HandsOverToTheWheelAfterItsWait) {
  Playtest game({.chamber = "arena"});
  const auto screen = YouGrubbindScreen::Instance();
  Node& text = screen->youDiedRichText->GetNode();
  screen->Show();
  EXPECT_NEAR(game.TimeUntil([&] { return text.IsActiveSelf(); }), 0.4f, 0.02f);
  EXPECT_EQ(screen->youDiedRichText->text, Localised("grubbin_text"));
  EXPECT_TRUE(IsInterfaceSoundPlaying("death"));
  // This tap must not shorten the wait; the 4.95 seconds are counted from here.
  game.TapPixel(kEmptyPixel);
  EXPECT_NEAR(game.TimeUntil([] { return Wheel()->visible; }), 4.95f, 0.06f);
  EXPECT_NEAR(text.LocalScale().x, 1.1f, 0.005f);
  EXPECT_FALSE(text.IsActiveSelf());
}

TEST(Wheel, ASwipeSpinsItAndTheBlankSectorAsksForAnother) {
  Playtest game({.chamber = "arena"});
  Player::CollectCoins(100);
  Die(game);
  game.Tap(Wheel()->startButton);
  // A stroke of 4.9 is too short to start the wheel, while 6 is enough in either direction.
  Swipe(game, 4.9f);
  game.Run(1s);
  EXPECT_EQ(Wheel()->currentSpeed, 0);

  Swipe(game, -6);
  LandOn(game, FartuneType::Ad);
  // The blank sector gives no prize and no way out, so the player has to swipe again.
  EXPECT_FALSE(RewardShopScreen::Instance()->visible || Wheel()->exitButton->IsVisible());

  Swipe(game, 6);
  game.Run(1s);
  EXPECT_NEAR(Wheel()->currentSpeed, 300, 1);
  LandOn(game, FartuneType::Coins);
  TakePrize(game);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 2);
  game.Run(6s);
  // What finds no free tile is dropped in a bag, which does not fly to the hero.
  if (const auto bag = game.Find("Items/Bag")) game.Teleport(bag->GetPosition());
  // CoinPrizeFor(100) is 25, so 100 coins must grow to 125.
  EXPECT_TRUE(game.RunUntil([] { return Player::GetCollectedCoins() == 125; })) << Player::GetCollectedCoins();
}

TEST(Wheel, EveryPrizeRevivesAndFreesTheHero) {
  for (const auto& [prize, halves] : {std::pair(FartuneType::Hearts, 6),
                                      {FartuneType::HalfHeart, 1},
                                      {FartuneType::Freeze, 2},
                                      {FartuneType::Scrolls, 2}}) {
    SCOPED_TRACE(EnumName(prize));
    Playtest game({.chamber = "arena"});
    // With no advert to be had, the swipe works without a tap on the start button first.
    game.Fakes().adverts->available = false;
    // Marks the heal scroll's card as already shown, so that it does not hold up play when the
    // scroll is won.
    Hud()->recipeScreen->AddRecipeLaunched("Items/ScrollFartHeal");
    Die(game);
    const auto& fartButtons = Hud()->fartsPanel->fartButtons;
    // Puts the farts on cooldown, so that the zero read after the revival proves it was cleared.
    for (const auto& button : fartButtons) button->StartFartCooldown();
    EXPECT_FALSE(Wheel()->exitButton->IsVisible());
    Swipe(game, 6);
    LandOn(game, prize);
    EXPECT_TRUE(RewardShopScreen::Instance()->descriptionLabel->MissingIcons().empty());
    TakePrize(game);
    EXPECT_EQ(game.Hero()->GetHeartsHalves(), halves);
    for (const auto& button : fartButtons) EXPECT_EQ(button->GetFartTime(), 0) << button->myFart->itemId;
    game.Run(4s);
    EXPECT_TRUE(IsPlayFree());
    EXPECT_EQ(Player::HowManyItemsCollected("Items/ScrollFartHeal") > 0, prize == FartuneType::Scrolls);
  }
}

TEST(Wheel, ThePointerIsOnThePrizeThatIsGiven) {
  Playtest game({.chamber = "arena"});
  Die(game);
  // Finds the prize by geometry, as the icon closest to the pointer, and compares it with the
  // computed one. The angles lie close to sector borders, below zero and beyond a full turn: 1000
  // is 280 after two turns, so sector 4. The step lets the icons follow the new angle.
  for (const float angle : {0.5f, 59.0f, 61.0f, 150.0f, 200.0f, 299.0f, -1.0f, 1000.0f}) {
    Wheel()->wheelAngle = angle;
    game.Step();
    const auto nearest = std::ranges::min_element(Wheel()->wheelPrizesEntries, {}, [](const auto& entry) {
      return Distance(entry.iconAttachScript->GetNode().Position(),
                      Wheel()->indicatorSpriteRenderer->GetNode().Position());
    });
    EXPECT_EQ(nearest->type, Wheel()->GetFartuneType()) << angle;
  }
  // Adding 360 to -1e-6 rounds to exactly 360 in a float, which would point past the last sector.
  // It has to count as the last one, and 720 as the first.
  for (const auto& [angle, sector] : {std::pair(-1e-6f, FartuneType::Ad), {720.0f, FartuneType::Hearts}}) {
    Wheel()->wheelAngle = angle;
    EXPECT_EQ(Wheel()->GetFartuneType(), sector);
  }
  // The prize does not simply grow with the coins held: 100 bring 25, but 120 bring 5 again.
  for (const auto& [held, won] : {std::pair(0, 5), {100, 25}, {120, 5}})
    EXPECT_EQ(WheelOfFartuneScreen::CoinPrizeFor(held), won);
}

TEST(Wheel, LeavingItInABossFightCostsABagAndTheFightIsShownAgainAfterTheRestart) {
  Playtest game({.chamber = "battlefield"});
  // A boss that sleeps until the hero comes near.
  const auto fightBoss = [&game] {
    const auto cyclop = game.Place("Enemies/BossCyclop", {0, -7});
    game.Teleport(cyclop->GetPosition() + Vec2(7, 0));
    return game.RunUntil([] { return BossHealthBar::Instance()->IsVisible(); });
  };
  ASSERT_TRUE(fightBoss());
  Give("Items/Carrot", 3);
  Give("Items/Mushroom", 12);
  Die(game);
  game.Tap(Wheel()->exitButton);
  EXPECT_NEAR(game.TimeUntil([&] { return game.Hero()->inputBlockers.Has("fadeout_withpoop"); }), 1.3f, 0.06f);
  EXPECT_TRUE(game.Find("Enviro_Blockers/GrubbinDeadBody"));
  const auto bag = game.Find("Items/BagStomach")->GetNode().GetComponent<Item_Bag>();
  // The two lists run side by side: one carrot of 3 and two mushrooms of 12 go into the bag, which
  // leaves the hero 2 and 10.
  EXPECT_THAT(bag->containItems, testing::ElementsAre("Items/Carrot", "Items/Mushroom"));
  EXPECT_THAT(bag->containItemsCounter, testing::ElementsAre(1, 2));
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), 2);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Mushroom"), 10);

  const int loads = Stage::LoadCount();
  ASSERT_TRUE(game.RunUntil([&] { return Stage::LoadCount() > loads; }));
  ASSERT_TRUE(game.RunUntilPlayable());
  EXPECT_TRUE(fightBoss());
  // The mesh is checked with its parents, since the bar may count as visible while something above
  // it is still switched off.
  EXPECT_TRUE(BossHealthBar::Instance()->meshBarSceneObject->IsActiveInHierarchy());
}

TEST(Wheel, WithAPadTheHeroDiesWithoutIt) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  game.Hero()->GetHurt(100, {}, true);
  // Accepts either outcome, so a wheel that does appear is caught by the next check and not by a
  // timeout.
  ASSERT_TRUE(game.RunUntil([&] { return Wheel()->visible || game.Hero()->inputBlockers.Has("fadeout_withpoop"); }));
  EXPECT_FALSE(Wheel()->visible);
  EXPECT_FALSE(BossHealthBar::Instance()->IsVisibleBlocker("wheel"));
}

}  // namespace
}  // namespace grubbin
