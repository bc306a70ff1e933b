#pragma once

#include "world/tile_object.h"

namespace grubbin {

/// A house or a monument. The kinds here do nothing, and exist so that scripts can find them by class.
class Building : public TileObject {};

class Building_Library : public Building {};

class Building_GrubbinHouseRuined : public Building {};

}  // namespace grubbin
