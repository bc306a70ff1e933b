#pragma once

#include <string>
#include <string_view>

// What a player learns from signs, maps and markers, read from the authored chambers.
namespace grubbin::Atlas {

/// The first chamber in which that element is placed.
std::string ChamberWith(std::string_view elementId);
/// The neighbour of `from` on the way with the fewest exits.
std::string NextChamber(const std::string& from, const std::string& to);

}  // namespace grubbin::Atlas
