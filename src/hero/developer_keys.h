#pragma once

namespace grubbin {

class Player;

/// Cheats and reports for a developer run; docs/hero.md lists the keys.
void ReadDeveloperKeys(Player& hero);

}  // namespace grubbin
