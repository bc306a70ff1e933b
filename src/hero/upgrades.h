#pragma once

#include <string_view>

#include "economy/upgrade_shop_screen.h"

namespace grubbin {

/// What an upgrade is worth at its present level; "" names none, and is worth 0.
inline float UpgradeValue(std::string_view name) { return UpgradeShopScreen::Instance()->GetUpgradeValueWith(name); }
inline int WholeUpgradeValue(std::string_view name) { return static_cast<int>(UpgradeValue(name)); }

}  // namespace grubbin
