/*
 * Tests the hero's farts in the arena chamber: how a scroll or the cooldown pays for one, and what
 * healing, power and freezing do to the squad, the enemies and their bullets. Learn supplies the
 * button that each test taps.
 */
#include "core/pool.h"
#include "economy/recipe_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "engine/resources/resources.h"
#include "hero/fart.h"
#include "hero/fart_manager.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_interface.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

/// Gives the hero one scroll of a fart that he knows already.
Ref<IngameFartsPanelButtonFart> Learn(Playtest& game, std::string_view fartName) {
  const std::string& scroll = FartManager::GetFartWith(fartName)->itemId;
  // The recipe and the scroll must both be in place before the panel is refreshed, because the
  // button is looked up right after. The result of find is dereferenced unchecked, so the panel
  // has to hold a button for this scroll.
  IngameInterface::Instance()->recipeScreen->AddRecipeLaunched(scroll);
  Player::AddItemToInventory(scroll, 1);
  IngameFartsPanel::Instance()->RefreshFartButons();
  game.Run(0.5s);
  const auto& buttons = IngameFartsPanel::Instance()->GetFartButtons();
  return *std::ranges::find(buttons, scroll, [](const auto& button) { return button->myFart->itemId; });
}

TEST(Farts, AScrollPaysForTheFirstHealAndTheSecondStartsTheCooldown) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  UpgradeShopScreen::Instance()->GetUpgradeSlot("FartHeal")->SetLevel(2);
  SetUpgradeValue("FartHeal", 50);
  const auto button = Learn(game, "FartHeal");
  const Ref<Poop> poop = game.Hero()->myPoops[0];
  game.Hero()->SetHeartsHalves(1);
  poop->SetCurrentHP(10);

  game.Tap(button);
  // The first heal adds three half hearts, 1 to 4. The second ends at 6, short of the 7 that
  // another three would make.
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 4);
  EXPECT_EQ(Held("Items/ScrollFartHeal"), 0);
  // The scroll has paid for this use, so no cooldown runs; the next use has no scroll left and
  // starts one of 10 seconds.
  EXPECT_LE(button->GetFartTime(), 0);
  poop->Hurt(5);
  // 10 plus the upgrade's 50 is 60, so the blow of 5 struck right after the heal took nothing off.
  EXPECT_EQ(poop->GetCurrentHP(), 60);

  game.Run(0.5s);
  game.Tap(button);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 6);
  EXPECT_NEAR(button->GetFartTime(), 10, 0.1f);
}

TEST(Farts, PowerMultipliesOnlyTheBasicPoopsBlow) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop, "Poops/Spikey"}});
  SetUpgradeValue("ApoopAttack", 20);
  SetUpgradeValue("FartPower", 2);
  game.Tap(Learn(game, "FartPower"));

  // 220 is 110 doubled by the power of 2, while the other kind deals its 120 unmultiplied.
  for (const auto& [kind, damage] : {std::pair{"Poops/APoop", 220}, {"Poops/Spikey", 120}}) {
    const Ref<Enemy> enemy = game.Place<Enemy>(kSandbag, {2, 0});
    game.Find<Poop>(kind)->AttackEnemy(enemy);
    // The blow lands some time after the order to attack, so the test waits for the first loss of
    // hit points.
    ASSERT_TRUE(game.RunUntil([&] { return enemy->hp < enemy->startHp; }));
    EXPECT_EQ(enemy->startHp - enemy->hp, damage) << kind;
  }
}

TEST(Farts, FreezeStopsEnemiesAndTheirBulletsWithinItsEllipse) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  const auto button = Learn(game, "FartFreeze");
  const Ref<Enemy> beside = game.Place<Enemy>(kSandbag, {3, 0});
  const Ref<Enemy> above = game.Place<Enemy>(kSandbag, {0, 4});
  const Ref<Pool> pool = Bullet::CreatePool(Resources::Load<Bullet>("Bullets/PoopFlame"));
  const auto shoot = [&](Ref<TileObject> shooter) {
    const Ref<Bullet> bullet = pool->GetElementToUse<Bullet>();
    // Both bullets get the same start, direction and pool, so the shooter is the only difference
    // that can decide which one the freeze removes.
    bullet->StartBulletWith(shooter, game.Hero()->GetPosition() + Vec2(2, 1), {-1, 0}, {}, 10);
    return bullet;
  };
  const Ref<Bullet> theirs = shoot(beside);
  const Ref<Bullet> ours = shoot(game.Hero()->myPoops[0]);

  game.Tap(button);
  EXPECT_EQ(beside->GetState(), Enemy::State::Frozen);
  // The sandbag placed 3 to the side is caught and the one placed 4 above is not, so both sides of
  // the ellipse's edge are covered.
  EXPECT_NE(above->GetState(), Enemy::State::Frozen);
  EXPECT_FALSE(theirs->inUse);
  EXPECT_TRUE(ours->inUse);
}

}  // namespace

}  // namespace grubbin
