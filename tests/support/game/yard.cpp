/*
 * Builds a one-chamber start for a test and puts the hero through reloads and a death by way of
 * the game's own singletons. Both reload helpers take the stage's load count first and wait until
 * it grows, since a chamber that is entered again keeps its name and would not show that it was
 * reloaded.
 */
#include "support/game/yard.h"

#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "economy/wheel_of_fartune_screen.h"

namespace grubbin {

PlaytestOptions Yard(std::string_view legend, const std::vector<std::string>& rows, std::vector<std::string> squad) {
  // The doubled braces print single ones: a legend of `b: Tests/Crate` gives `legend: {b:
  // Tests/Crate}`.
  std::string file = fmt::format(
      "backgrounds: [Backgrounds/Meadow]\nexplorationMusic: [exploration1]\nbattleMusic: [battle1]\n"
      "legend: {{{}}}\ngrid: |\n",
      legend);
  // The indent makes the row part of the YAML block that `grid: |` opens.
  for (const std::string& row : rows) file += "  " + row + "\n";
  return {.chamber = "yard", .squad = std::move(squad), .files = {{"Chambers/yard.yaml", file}}};
}

void Reenter(Playtest& game) {
  const int loads = Stage::LoadCount();
  World::Instance()->ChangeScene(game.ChamberId(), "start", game.Hero()->GetPosition());
  ASSERT_TRUE(game.RunUntil([loads] { return Stage::LoadCount() > loads; }));
  game.Step(2);
  ASSERT_TRUE(game.RunUntilPlayable());
}

void DieAndDeclineTheRevival(Playtest& game) {
  const int loads = Stage::LoadCount();
  game.Hero()->GetHurt(game.Hero()->GetMaxHeartsHalves(), {}, true);
  ASSERT_TRUE(game.RunUntil([] { return WheelOfFartuneScreen::Instance()->IsVisible(); }, 20s));
  game.Run(2s);
  WheelOfFartuneScreen::Instance()->ExitFromWheelWithoutPrize("exit");
  ASSERT_TRUE(game.RunUntil([loads] { return Stage::LoadCount() > loads; }));
  game.Step(2);
}

void SetUpgradeValue(std::string_view name, float value) {
  const Ref<UpgradeSlot> slot = UpgradeShopScreen::Instance()->GetUpgradeSlot(name);
  slot->valuePerLevel.at(slot->GetLevel()) = value;
}

}  // namespace grubbin
