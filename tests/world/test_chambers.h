#pragma once

#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "hero/player.h"
#include "support/game/playtest.h"
#include "world/chamber.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {

inline constexpr const char* kPoop = "Poops/APoop";
inline constexpr const char* kCrate = "Tests/Crate";

/// A breakable block with three hit points.
inline const TestFiles::value_type kCrateFile{"Elements/Tests/Crate.yaml", R"(
base: [Bases/Block, Bases/Tappable]
components:
  TileObject: {startHp: 3, canBeHurt: true, canSendPoopsOnMe: true, hideOnDead: true, defaultParticlesOnDestruct: true}
)"};

/// `rows` are separated by "/", and `legend` is the inside of a YAML map.
inline TestFiles::value_type ChamberFile(std::string_view id, std::string_view rows, std::string_view legend = "") {
  return {fmt::format("Chambers/{}.yaml", id),
          fmt::format("backgrounds: [Backgrounds/Meadow]\nlegend: {{x: Tests/Crate, {}}}\ngrid: |\n  {}\n", legend,
                      ReplaceAll(rows, "/", "\n  "))};
}

/// A game that starts in a chamber "room" of the test's own. "x" is a crate.
inline PlaytestOptions InRoom(std::string_view rows, std::string_view legend = "", TestFiles more = {}) {
  more.push_back(ChamberFile("room", rows, legend));
  more.push_back(kCrateFile);
  return {.chamber = "room", .files = std::move(more)};
}

/// The centre of a cell that is counted from the chamber's middle.
inline Vec2 CellCentre(int x, int y) { return World::GetPositionFromTiled(Vec2i(x, y) + Chamber::kGridOffset); }

/// Changes chamber as a script would, and runs until the hero can be played there.
inline void Travel(Playtest& game, std::string_view chamberId, std::string_view linkId = kStartLink) {
  const int loads = Stage::LoadCount();
  World::Instance()->ChangeScene(chamberId, linkId, game.Hero()->GetPosition());
  ASSERT_TRUE(game.RunUntil([loads] { return Stage::LoadCount() > loads; }));
  ASSERT_TRUE(game.RunUntilPlayable());
}

inline void SaveNow() { WorldGenerator::Instance()->RememberWorldAsAChamberLow("test"); }

}  // namespace grubbin
