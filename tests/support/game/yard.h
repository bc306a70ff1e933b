#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hero/player.h"
#include "support/game/playtest.h"
#include "world/world.h"

// Short ways for the tests of the hero and of the objects around him.

namespace grubbin {

inline const std::string kBasicPoop = "Poops/APoop";
inline const std::string kSandbag = "Enemies/Sandbag";
inline const std::string kCarrot = "Items/Carrot";

/// A start in a small chamber of the test's own, called "yard". `legend` is the inside of a YAML map.
PlaytestOptions Yard(std::string_view legend, const std::vector<std::string>& rows,
                     std::vector<std::string> squad = {});
/// Leaves the chamber, and comes back in at its start.
void Reenter(Playtest& game);
/// The hero dies, turns the prize wheel down, and the chamber is being loaded again.
void DieAndDeclineTheRevival(Playtest& game);
/// Changes what the upgrade is worth at its present level.
void SetUpgradeValue(std::string_view name, float value);

inline int Held(std::string_view itemId) { return Player::HowManyItemsCollected(itemId); }

}  // namespace grubbin
