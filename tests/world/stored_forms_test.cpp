/*
 * Checks the forms in which a chamber is stored: positions as cells, a tile as one line of text,
 * typed values by key, and a whole chamber as YAML. Good input must give exact results, down to
 * the same line after reading and writing. Damaged input must throw or leave the caller's
 * fallback, depending on the reader.
 */
#include <gmock/gmock.h>

#include "app/game_components.h"
#include "engine/resources/data.h"
#include "support/test_engine.h"
#include "world/chamber.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

using testing::HasSubstr;

TEST(Grid, PositionsBecomeCellsAndNonsenseLandsOutside) {
  EXPECT_EQ(World::GetTiledPosition({-0.5f, 1.28f}), Vec2i(-1, 1));
  // A negative edge belongs to the lower cell: -1.28 is exactly one tile left, yet gives -2 where
  // rounding down would give -1.
  EXPECT_EQ(World::GetTiledPosition({-1.28f, 0}), Vec2i(-2, 0));
  // Converting such a float straight to an int is undefined in C++, so the function has to catch
  // these values first.
  for (const float far : {1e30f, -1e30f, std::nanf("")}) {
    const Vec2i cell = World::GetTiledPosition({far, 5});
    EXPECT_FALSE(TileGrid::IsInside(cell.x, cell.y)) << far;
  }
}

TEST(TileLine, ReadsBackWhatItWrote) {
  // The fields are tile, x, y and number of objects, then for each object its number of pairs and
  // the pairs. The last line has two objects, with two pairs and one, and two empty values that
  // must survive.
  for (const char* line :
       {"Empty:0:255:0", "Tiles/Path:-3:12:1:0", "Empty:1:2:2:2:elementId:Items/Carrot:linkId::1:a:"}) {
    TileLow tile;
    tile.SetFromString(line);
    EXPECT_EQ(tile.GetAsString(), line);
  }
}

TEST(TileLine, RefusesDamage) {
  for (const char* line : {"", "Empty:1:2", "Empty:x:2:0", "Empty:1:2:2000000000", "Empty:1:2:1:2:a:1:a:2",
                           "Empty:1:2:1:1:key", "Empty:99999999999:2:0"}) {
    EXPECT_THROW(TileLow().SetFromString(line), std::runtime_error) << line;
  }
}

TEST(StoredKeys, DamagedAndAbsentValuesLeaveTheFieldAlone) {
  using State = TileObject_StartExit::State;
  const LogCapture log;
  const StoredKeys keys{{"bad", "1x"}, {"seven", "7"}, {"flag", "tRUE"}, {"comma", "0,5"}};

  EXPECT_EQ(keys.ReadOr("bad", 3), 3);
  EXPECT_EQ(keys.ReadOr("bad", 2.5f), 2.5f);
  EXPECT_EQ(keys.ReadOr("bad", true), true);
  EXPECT_EQ(keys.ReadOr("bad", kBlack), kBlack);
  // A number that reads well but names no state is damaged too. It makes the fifth entry in the
  // log; an absent key adds none.
  EXPECT_EQ(keys.ReadOr("seven", State::Closed), State::Closed);
  EXPECT_EQ(keys.ReadOr("absent", 4), 4);
  EXPECT_EQ(log.Count("damaged"), 5);

  EXPECT_TRUE(keys.ReadOr("flag", false));
  EXPECT_EQ(keys.ReadOr("comma", 0.0f), 0.5f);
}

class ChamberFormat : public testing::Test {
 protected:
  static std::vector<std::string> LinesOf(const std::string& yaml) {
    const Chamber chamber("test", Data::Parse(yaml, "test.yaml"));
    std::vector<std::string> lines;
    for (const TileLow& tile : chamber.GetMyChamberLow().tilesLowList) lines.push_back(tile.GetAsString());
    return lines;
  }

  TestEngine engine{{}, GameComponents()};
};

TEST_F(ChamberFormat, CentresTheFloorRingsItAndKeepsPathsWholeUnderObjects) {
  const auto lines = LinesOf(R"(
legend: {c: Items/Carrot}
grid: |
  =c=
  #.#
objects:
  - {at: [1.25, 0.75], id: Others/StartPoint, linkId: side}
)");
  // Positions count from the top left. Column 1.25 is a quarter cell right of column 1, or 0.32
  // with cells of 1.28. Row 0.75 belongs to row 1 and lies a quarter above its centre, so offsetY
  // is positive.
  EXPECT_THAT(lines, testing::IsSupersetOf({
                         "Tiles/Path:0:0:1:1:elementId:Items/Carrot",
                         "Empty:0:-1:1:4:elementId:Others/StartPoint:offsetX:0.320:offsetY:0.320:linkId:side",
                         "Tiles/Barrier:-1:-1:0",
                         "Tiles/Barrier:2:1:0",
                     }));
  // Four floor cells, and the 14 that touch them by side or corner: 11 around the top three and 3
  // under the bottom one. Both # cells are among the 14.
  EXPECT_EQ(lines.size(), 4 + 14);
}

TEST_F(ChamberFormat, FaultsNameTheirPlace) {
  // The colon is refused in a linkId because it separates the fields of a tile line.
  const std::pair<const char*, const char*> cases[] = {
      {"grid: ..?", "'?' at [2, 0]"},
      {"legend: {c: Items/Nothing}\ngrid: c", "Items/Nothing"},
      {"grid: ..\nobjects: [{at: [2, 0], id: Items/Carrot}]", "outside"},
      {"grid: ..\nobjects: [{at: [0, 0], id: Others/StartPoint, linkId: 'a:b'}]", "linkId"},
      {"grid: ..\nmusic: [town]", "music"},
  };
  for (const auto& [yaml, expected] : cases) {
    EXPECT_THAT([&] { LinesOf(yaml); }, testing::ThrowsMessage<DataError>(HasSubstr(expected))) << yaml;
  }
}

}  // namespace
}  // namespace grubbin
