#pragma once

namespace grubbin {

/// From back to front. Within a layer a higher sorting order is in front, and then a smaller z.
enum class SortingLayer {
  Background,  // what lies under the tiles
  Ground,      // floors, paths and flat decoration
  Default,     // everything that stands in the chamber
  Foreground,  // what floats over it: marks, bars, speech
  Interface,   // the HUD, screens, menus and fades
};

}  // namespace grubbin
