#include "support/game/yard.h"

#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"

namespace grubbin {

PlaytestOptions Yard(std::string_view legend, const std::vector<std::string>& rows, std::vector<std::string> squad) {
  std::string file = fmt::format(
      "backgrounds: [Backgrounds/Meadow]\nexplorationMusic: [exploration1]\nbattleMusic: [battle1]\n"
      "legend: {{{}}}\ngrid: |\n",
      legend);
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

void SetUpgradeValue(std::string_view name, float value) {
  const Ref<UpgradeSlot> slot = UpgradeShopScreen::Instance()->GetUpgradeSlot(name);
  slot->valuePerLevel.at(slot->GetLevel()) = value;
}

}  // namespace grubbin
