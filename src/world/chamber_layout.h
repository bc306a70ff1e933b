#pragma once

#include <vector>

#include "world/chamber_low.h"

namespace grubbin {

class Data;

/// The cells that a chamber file's `grid`, `legend` and `objects` describe, centred on the origin and in the order in
/// which a chamber is stored. Throws a `DataError` at the first fault.
std::vector<TileLow> ReadChamberLayout(const Data& file);

}  // namespace grubbin
