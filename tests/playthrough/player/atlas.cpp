#include "playthrough/player/atlas.h"

#include <deque>
#include <map>

#include "engine/base/lists.h"
#include "world/chamber.h"

namespace grubbin::Atlas {
namespace {

/// Every value that the chamber's objects have under that key.
std::vector<std::string> Stored(const std::string& chamber, std::string_view key) {
  std::vector<std::string> values;
  for (const TileLow& tile : Chamber::Load(chamber)->GetMyChamberLow().tilesLowList) {
    for (const StoredKeys& object : tile.tileObjects) {
      if (!object.Get(key).empty()) values.push_back(object.Get(key));
    }
  }
  return values;
}

}  // namespace

std::string ChamberWith(std::string_view elementId) {
  for (const std::string& id : Chamber::AllIds()) {
    if (id.starts_with("chamber_") && Contains(Stored(id, "elementId"), elementId)) return id;
  }
  throw std::runtime_error(fmt::format("No chamber holds {}.", elementId));
}

// Searched from the goal, since the hole into the last arena is not there before it is blown open.
std::string NextChamber(const std::string& from, const std::string& to) {
  std::map<std::string, std::string> nextFrom{{to, to}};
  for (std::deque open{to}; !open.empty() && !nextFrom.contains(from); open.pop_front()) {
    for (const std::string& neighbour : Stored(open.front(), "nextChamberName")) {
      if (nextFrom.emplace(neighbour, open.front()).second) open.push_back(neighbour);
    }
  }
  return nextFrom.contains(from) ? nextFrom[from] : Stored(from, "nextChamberName").at(0);
}

}  // namespace grubbin::Atlas
