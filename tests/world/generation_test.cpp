/*
 * Generates chambers from drawn maps, from saved cells and from a developer's scene settings, and
 * checks borders, backgrounds, offsets and the handling of bad data. A first visit builds from the
 * map; `Travel` and `QuitAndResume` then build from what was saved, so many tests compare the two.
 * Cell 128 is the origin of `CellCentre`, and y grows upwards.
 */
#include <set>

#include "core/text_packing.h"
#include "engine/audio/mixer.h"
#include "engine/host/build_info.h"
#include "engine/render/sprite_renderer.h"
#include "support/files.h"
#include "test_chambers.h"
#include "world/backgrounds.h"
#include "world/world_chambers.h"

namespace grubbin {
namespace {

using testing::HasSubstr;

constexpr const char* kTenByTen =
    "........../........../........../........../.@.....c../........../........../........../........../..........";
constexpr const char* kCarrot = "c: {id: Items/Carrot, offset: [0.3, -0.2]}";

// The order is left, right, bottom, top, so `Bounds()[1]` is the right edge.
std::array<int, 4> Bounds() {
  const Ref<WorldChambers> chambers = WorldChambers::Instance();
  return {chambers->minX, chambers->maxX, chambers->minY, chambers->maxY};
}

std::size_t RingTiles() { return World::Instance()->GetTileBarrierPool()->elements.size(); }

TEST(Generation, AFirstVisitHasItsBorderAndALaterOneOnlyTheRing) {
  Playtest game(InRoom(kTenByTen, kCarrot));
  // Ten cells lie on 123 to 132, and the first visit's border adds one on each side. With the
  // ring, both visits fill 18 by 18 cells: 324 - 12 * 12 = 180 now, and 324 - 10 * 10 = 224 later.
  EXPECT_EQ(Bounds(), (std::array{122, 133, 122, 133}));
  EXPECT_EQ(RingTiles(), 180);
  EXPECT_EQ(BackgroundsPool::Instance()->tiles.size(), 16);

  Travel(game, "room");
  // The border is not saved: 100 is just the 10 by 10 cells of the map.
  EXPECT_EQ(World::Instance()->myChamberLow->tilesLowList.size(), 100);
  EXPECT_EQ(Bounds(), (std::array{123, 132, 123, 132}));
  EXPECT_EQ(RingTiles(), 224);
}

TEST(Generation, EveryBlockDrawsABackgroundAndOnlyThoseWithFloorShowIt) {
  Playtest game(InRoom(kTenByTen, kCarrot));
  constexpr int kBlocks = BackgroundTile::kBlocks;
  EXPECT_EQ(World::Instance()->backgroundTileLowsArray.size(), kBlocks * kBlocks);

  // The floor lies on cells 123 to 132, in blocks 30 to 33; the border around it is barrier.
  std::set<std::pair<int, int>> shown;
  for (const Ref<BackgroundTile>& tile : BackgroundsPool::Instance()->tiles) {
    if (tile->inUse) shown.emplace(tile->globalX, tile->globalY);
  }
  std::set<std::pair<int, int>> withFloor;
  // A block is four cells wide: 123 / 4 and 132 / 4 round down to 30 and 33. The border cells 122
  // and 133 fall into the same blocks and add none.
  for (int x = 30; x <= 33; ++x) {
    for (int y = 30; y <= 33; ++y) withFloor.emplace(x, y);
  }
  EXPECT_EQ(shown, withFloor);
}

TEST(Generation, AnOffsetIsInEverySaveAndSurvivesARestart) {
  // The carrot is in column 7 and row 4 of the map, so x is 123 + 7 = 130 and y is 132 - 4 = 128.
  // After the cell come one object and its four pairs of key and value.
  const std::string line = "Empty:130:128:1:4:elementId:Items/Carrot:dead:False:offsetX:0.300:offsetY:-0.200\n";
  Playtest game(InRoom(kTenByTen, kCarrot));
  EXPECT_THAT(Globals::Unzip(game.Record("slot1.room")), HasSubstr(line));

  game.Teleport(CellCentre(-3, -4));
  game.QuitAndResume();
  EXPECT_THAT(Globals::Unzip(game.Record("slot1.room")), HasSubstr(line));
  // The numbers fit cells 1.28 wide, measured from their corner: 130 * 1.28 + 0.64 + 0.3 = 167.34,
  // and 128 * 1.28 + 0.64 - 0.2 = 164.28.
  EXPECT_LT(Distance(game.Find("Items/Carrot")->GetPosition(), {167.34f, 164.28f}), 0.001f);
  EXPECT_LT(Distance(game.Hero()->GetPosition(), CellCentre(-3, -4)), 0.01f);
}

TEST(Generation, DamagedCellsCostOnlyThemselves) {
  Playtest game(InRoom("@...."));
  const auto damaged = std::make_shared<ChamberLow>("damaged");
  damaged->backgroundLowList = {"Backgrounds/Gone"};
  // A line holds tile, x, y and the number of objects, then for each object its number of pairs
  // and the pairs. The second cell has two objects, so the crate must be read correctly after the
  // unknown item before it.
  for (const char* line : {
           "Empty:128:128:1:3:elementId:Others/StartPoint:state:open:keysUsedCount:900000000",
           "Empty:129:128:2:1:elementId:Items/Gone:3:elementId:Tests/Crate:offsetX:NaN:dead:maybe",
           "Tiles/Gone:130:128:0",
           "Empty:300:128:0",
       }) {
    damaged->tilesLowList.emplace_back().SetFromString(line);
  }
  WorldGenerator::AddChamberLow(damaged);

  Travel(game, "damaged");
  for (const char* id : {"Items/Gone", "Tiles/Gone", "Backgrounds/Gone"}) ExpectProblem(id);
  // The offset `NaN` and the flag `maybe` fall back to no offset and not dead, without a report of
  // their own.
  EXPECT_EQ(game.Find(kCrate)->GetPosition(), CellCentre(1, 0));
  EXPECT_FALSE(game.Find(kCrate)->dead);
  // The unknown tile at 130 still counts towards the bounds, while the cell at 300 is dropped.
  EXPECT_EQ(Bounds()[1], 130);

  EXPECT_FALSE(World::Instance()->CreateTileObjectIngame(CellCentre(0, 0), "Items/Lost"));
  ExpectProblem("Items/Lost");
}

TEST(Generation, AnUnknownChamberLeadsToTheTownAndAnUnknownLinkToTheStart) {
  Playtest game(InRoom("@....", "", {ChamberFile("chamber_town", "....@")}));
  Travel(game, "nowhere", "door");
  ExpectProblem("nowhere");
  EXPECT_EQ(game.ChamberId(), "chamber_town");

  // The capitals still find the room. The unknown link `door` puts the hero at `@`, the first of
  // five cells, which is cell -2.
  Travel(game, "ROOM", "door");
  EXPECT_LT(Distance(game.Hero()->GetPosition(), CellCentre(-2, 0)), 0.01f);
}

TEST(Generation, AnObjectOnTheBarrierIsDarkSceneryAtEveryVisit) {
  Playtest game(InRoom("@..b", "b: [Tiles/Barrier, Tests/Crate]"));
  for (int visit = 0; visit < 2; ++visit) {
    const Ref<TileObject> crate = game.Find(kCrate);
    EXPECT_EQ(crate->myColor, Color::Grey(0.5f));
    EXPECT_FALSE(crate->IsEnable());
    EXPECT_LT(crate->GetNode().Depth(), crate->tileParent->GetNode().Depth() - World::tileSize);
    Travel(game, "room");
  }
}

TEST(Generation, EmptyingATileKeepsWhatStandsOnItUnlessToldOtherwise) {
  // Both walls carry a crate. The flag `true` removes the crate along with the first wall, and
  // `false` leaves the second crate standing on what becomes an empty tile.
  Playtest game(InRoom("@ww", "w: [Tiles/Wall, Tests/Crate]"));
  World::Instance()->MakeTileEmpty(World::GetTileAtPosition(CellCentre(0, 0)), true);
  World::Instance()->MakeTileEmpty(World::GetTileAtPosition(CellCentre(1, 0)), false);
  Travel(game, "room");
  EXPECT_FALSE(World::GetTileAtPosition(CellCentre(0, 0))->IsBlocker());
  ASSERT_EQ(game.FindAll(kCrate).size(), 1);
  EXPECT_EQ(game.Find(kCrate)->tileParent->elementId, "Empty");
}

TEST(Generation, ADeveloperRunStartsAsItsSceneSaysAndRestartsInPlace) {
  // The replacement depends on the exact text `WorldChambers: {}` in the scene file and on the
  // indent of the lines put in; if that text changes there, the debug settings do not arrive.
  const std::string plainScene = ContentsOf(BuildInfo::SourceFolder() / "content/Scenes/main.yaml");
  const TestFiles::value_type scene{"Scenes/main.yaml", ReplaceAll(plainScene, "WorldChambers: {}", R"(WorldChambers:
        debugRun: true
        debugMuteMusic: true
        debugChamber: room
        debugInventory: [{item: /Elements/Items/Carrot, counter: 4}]
        OnF7KeyCountElementIdInAllChambers: Tests/Crate)")};
  // Only the files of the room are taken over, not its chamber name: the run has to reach `room`
  // through `debugChamber`.
  Playtest game({.scene = "main", .files = InRoom("@.x.x", "", {scene}).files, .developer = true});
  ASSERT_TRUE(game.RunUntilInChamber("room"));
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), 4);
  EXPECT_EQ(Mixer::Decibels(Mixer::kMusicVolume), Mixer::kSilentDecibels);
  game.Press(Key::F7);
  EXPECT_EQ(game.Log().Count("Total 'Tests/Crate' count:2"), 1);

  const int loads = Stage::LoadCount();
  World::Instance()->RestartScene(false);
  ASSERT_TRUE(game.RunUntil([loads] { return Stage::LoadCount() > loads; }));
  EXPECT_TRUE(game.RunUntilInChamber("room"));
  // Four and not eight: the restart does not add the debug inventory on top of what the hero
  // holds.
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), 4);
}

}  // namespace
}  // namespace grubbin
