/*
 * Checks which developer keys act in an ordinary run and which need the developer option, by
 * pressing them and reading the hero, the inventory and the log.
 */
#include "economy/upgrade_shop_screen.h"
#include "support/game/yard.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

TEST(DeveloperKeys, DoNothingInAnOrdinaryRun) {
  Playtest game({.chamber = "arena"});
  for (const Key key : {Key::D, Key::Z, Key::F3}) game.Press(key);
  game.Run(0.5s);
  EXPECT_FALSE(game.Hero()->IsPlayerDead());
  EXPECT_EQ(Player::GetCollectedGems(), 0);
}

TEST(DeveloperKeys, OnlyTheEffectsReportRunsInEveryRun) {
  Playtest game({.chamber = "arena"});
  game.Press(Key::H);
  game.Hero()->tileObjectModificators->AddModificatorWith("poisonedhurts");
  game.Press(Key::H);
  // H is pressed once without an effect on the hero and once with one, and the two presses
  // together log a single heading.
  EXPECT_EQ(game.Log().Count("============== "), 1);
}

TEST(DeveloperKeys, GiveAndReportInADeveloperRun) {
  Playtest game({.chamber = "arena", .developer = true});
  // The token gives the key report something recognisable to print, which the log is searched for
  // below.
  game.Hero()->AddInputBlocker("some_token");
  for (const Key key : {Key::F1, Key::F2, Key::F3, Key::J, Key::L}) game.Press(key);
  EXPECT_EQ(UpgradeShopScreen::Instance()->GetUpgradeLevelWith("ApoopNumber"), 2);
  EXPECT_EQ(Player::GetCollectedGems(), 11);
  EXPECT_GT(Held("Items/KeyWell"), 0);
  EXPECT_EQ(Held("Items/Bag"), 0);
  EXPECT_EQ(game.Log().Count("some_token"), 1);
}

}  // namespace

}  // namespace grubbin
