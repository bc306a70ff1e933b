/*
 * Checks the points and the success flag that GetTiledPath returns, in small rooms drawn as rows
 * of characters. TileAt turns a cell counted from the room's middle into a tile, so the
 * coordinates can be read off the drawings. The cases cover walls, targets out of reach, search
 * limits, flying, diagonal steps and ties.
 */
#include "test_chambers.h"
#include "world/tiles_pathfinding.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

Ref<Tile> TileAt(int x, int y) { return World::GetTileAtPosition(CellCentre(x, y)); }

TEST(Pathfinding, EndsBesideTheTargetOrAsNearAsItCan) {
  Playtest game(InRoom("..W..W./@.W.WW./....W../"));
  const Ref<Tile> start = TileAt(-3, 0);

  const TiledPath toItself = TilesPathfinding::GetTiledPath(start, start);
  EXPECT_TRUE(toItself.targetAchieved);
  EXPECT_THAT(toItself.points, ElementsAre(CellCentre(-3, 0)));

  const TiledPath toWall = TilesPathfinding::GetTiledPath(start, TileAt(-1, 0));
  EXPECT_TRUE(toWall.targetAchieved);
  EXPECT_THAT(toWall.points, ElementsAre(CellCentre(-3, 0), CellCentre(-2, 0)));

  // The walls at (-1, 1) and (-1, 0) leave the bottom row as the one way east, through (-1, -1).
  const TiledPath around = TilesPathfinding::GetTiledPath(start, TileAt(0, 1));
  EXPECT_TRUE(around.targetAchieved);
  EXPECT_THAT(around.points, testing::Contains(CellCentre(-1, -1)));

  // Walls cut off the right-hand column, so the search fails but still yields a way to (1, 1), two
  // cells from the target.
  const TiledPath shutOff = TilesPathfinding::GetTiledPath(start, TileAt(3, 1));
  EXPECT_FALSE(shutOff.targetAchieved);
  EXPECT_EQ(shutOff.points.back(), CellCentre(1, 1));

  EXPECT_FALSE(TilesPathfinding::GetTiledPath(start, TileAt(0, 1), {.counterThreshold = 3}).targetAchieved);
  // The points can be empty even when start and target are one, so a caller must check before it
  // uses back().
  EXPECT_THAT(TilesPathfinding::GetTiledPath(start, start, {.counterThreshold = 0}).points, testing::IsEmpty());
}

TEST(Pathfinding, FlyersCrossObjectsAndDiagonalsNeedOneFreeCorner) {
  Playtest game(InRoom("@x..W/Wx.W./"));
  EXPECT_FALSE(TilesPathfinding::GetTiledPath(TileAt(-2, 0), TileAt(1, 0)).targetAchieved);
  EXPECT_TRUE(TilesPathfinding::GetTiledPath(TileAt(-2, 0), TileAt(1, 0), {.isFlying = true}).targetAchieved);

  const auto diagonal = [](Ref<Tile> from, Ref<Tile> to) {
    return TilesPathfinding::GetTiledPath(from->GetCell(), to->GetCell(), {}, {.diagonalMove = true});
  };
  // Of the corners between these two cells, (1, -1) is a wall and (0, 0) is free. For the next
  // pair both corners, (2, 0) and (1, -1), are walls.
  EXPECT_EQ(diagonal(TileAt(0, -1), TileAt(1, 0)).points.size(), 2);
  EXPECT_FALSE(diagonal(TileAt(1, 0), TileAt(2, -1)).targetAchieved);
}

// From (0, 0) to (1, 1) the cells to the right and above tie in every figure. The one to the left has taken the slot
// that the start freed, so the order of opening decides for the right.
TEST(Pathfinding, TiesGoToTheEarlierSlot) {
  Playtest game({.chamber = "arena"});
  EXPECT_THAT(TilesPathfinding::GetTiledPath(TileAt(0, 0), TileAt(1, 1)).points,
              ElementsAre(CellCentre(0, 0), CellCentre(1, 0)));
}

}  // namespace
}  // namespace grubbin
