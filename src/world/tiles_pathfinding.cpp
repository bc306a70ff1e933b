/*
 * Searches the grid for a route with a best-first search in the style of A*. Each call builds its
 * own AStar, which opens the start cell, then keeps taking the best open cell and opening its free
 * neighbours until the target is reached, the budget is spent or nothing is open. Nodes remember
 * their parents, and the route is read back along them. A cell is opened once and keeps its first
 * parent, which is why a route need not be the shortest.
 */
#include "world/tiles_pathfinding.h"

#include <bitset>
#include <queue>

#include "engine/base/lists.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// The straight steps come first.
constexpr std::array kSteps{Vec2i(-1, 0), Vec2i(1, 0),   Vec2i(0, 1),  Vec2i(0, -1),
                            Vec2i(1, 1),  Vec2i(-1, -1), Vec2i(1, -1), Vec2i(-1, 1)};
constexpr int kStraightSteps = 4;
// Added to the estimate of a cell reached diagonally, which favours straight steps. From (0, 0) to
// (3, 0), the cell (1, 0) sums to 1 + 2 = 3, but (1, 1) to about 1.41 + 2.24 + 2.41 = 6.06.
constexpr float kDiagonalCost = 2.4142f;
constexpr int kNone = -1;

float CellDistance(Vec2i a, Vec2i b) { return Distance(Vec2(a), Vec2(b)); }

class CellSet {
 public:
  // A cell outside the grid is never a member, and Add ignores it, so callers need no range check.
  bool Has(Vec2i cell) const { return TileGrid::IsInside(cell.x, cell.y) && bits_[IndexOf(cell)]; }
  void Add(Vec2i cell) {
    if (TileGrid::IsInside(cell.x, cell.y)) bits_[IndexOf(cell)] = true;
  }

 private:
  static std::size_t IndexOf(Vec2i cell) { return cell.x * TileGrid::kSize + cell.y; }

  std::bitset<std::size_t{TileGrid::kSize} * TileGrid::kSize> bits_;
};

class AStar {
 public:
  AStar(Vec2i start, Vec2i target, Ref<Tile> targetTile, const PathOptions& options)
      : start_(start),
        target_(target),
        targetTile_(targetTile),
        steps_(options.diagonalMove ? Count(kSteps) : kStraightSteps),
        query_{.layersToIgnore = options.layersToIgnore,
               .playerIsBlocking = options.playerIsBlocking,
               .isFlying = options.isFlying} {
    Open(start, kNone, 0, 0);
  }

  // The start is taken first, so a failed search still has a nearest cell unless the budget is
  // zero or less; the route is then empty. On equal distance the cell taken earlier stays the
  // nearest.
  TiledPath Run(int budget) {
    int nearest = kNone;
    float nearestDistance = 0;
    for (int pass = 0; pass < budget && !open_.empty(); ++pass) {
      const int current = TakeBest();
      const float distance = CellDistance(nodes_[current].cell, target_);
      if (nearest == kNone || distance < nearestDistance) {
        nearest = current;
        nearestDistance = distance;
      }
      if (nodes_[current].cell == target_ || Expand(current)) return {RouteTo(current), true};
    }
    return {RouteTo(nearest), false};
  }

 private:
  struct MatrixNode {
    Vec2i cell;
    int parent;
  };

  /// Ordered by its fields. Ties go to the lowest slot, and an entry takes the slot that was freed last.
  struct OpenEntry {
    float sum;
    float to;
    int slot;
    int node;

    // With std::greater the queue puts the smallest entry on top. Of two entries with sum 5, the
    // one with the smaller `to` goes first.
    bool operator>(const OpenEntry& other) const {
      if (sum != other.sum) return sum > other.sum;
      return to != other.to ? to > other.to : slot > other.slot;
    }
  };

  void Open(Vec2i cell, int parent, float from, float to) {
    // With no free slot, the open entries hold exactly the slots from 0 to size - 1, so the size
    // is the next unused one.
    int slot = static_cast<int>(open_.size());
    if (!freeSlots_.empty()) {
      slot = freeSlots_.back();
      freeSlots_.pop_back();
    }
    // Count(nodes_) is the index that the new node gets on the next line, so the two pushes must
    // keep this order.
    open_.push({from + to, to, slot, Count(nodes_)});
    nodes_.push_back({cell, parent});
    found_.Add(cell);
  }

  int TakeBest() {
    const OpenEntry best = open_.top();
    open_.pop();
    freeSlots_.push_back(best.slot);
    closed_.Add(nodes_[best.node].cell);
    return best.node;
  }

  bool IsShut(Vec2i cell) const {
    const Ref<Tile> tile = World::GetTileAtTiledPosition(cell);
    return !tile || closed_.Has(cell) || tile->IsBlocker(query_);
  }

  /// Tells whether the target's tile is a neighbour.
  bool Expand(int node) {
    // A copy, because Open may make nodes_ grow and move its elements.
    const Vec2i here = nodes_[node].cell;
    for (int i = 0; i < steps_; ++i) {
      const Vec2i next = here + kSteps[i];
      // Tested before the blocker check, so a target that blocks can still be reached. With
      // diagonal steps a diagonal neighbour counts too.
      if (targetTile_ && World::GetTileAtTiledPosition(next) == targetTile_) return true;
      if (found_.Has(next) || IsShut(next)) continue;
      const bool diagonal = i >= kStraightSteps;
      // A diagonal step needs one side cell that isn't shut: from (2, 2) to (3, 3) it fails when
      // both (2, 3) and (3, 2) are shut. Cells already closed count as shut here.
      if (diagonal && IsShut({here.x, next.y}) && IsShut({next.x, here.y})) continue;
      // The first cost is the straight distance back to the start, not the length of the route so
      // far.
      Open(next, node, CellDistance(next, start_), CellDistance(next, target_) + (diagonal ? kDiagonalCost : 0));
    }
    return false;
  }

  std::vector<Vec2> RouteTo(int node) const {
    std::vector<Vec2> points;
    for (; node != kNone; node = nodes_[node].parent) points.push_back(World::GetPositionFromTiled(nodes_[node].cell));
    std::ranges::reverse(points);
    return points;
  }

  Vec2i start_;
  Vec2i target_;
  Ref<Tile> targetTile_;
  int steps_;
  BlockerQuery query_;

  std::vector<MatrixNode> nodes_;
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open_;
  std::vector<int> freeSlots_;
  CellSet found_;
  CellSet closed_;
};

}  // namespace

TiledPath TilesPathfinding::GetTiledPath(Vec2i start, Vec2i target, Ref<Tile> targetTile, const PathOptions& options) {
  return AStar(start, target, targetTile, options).Run(options.counterThreshold);
}

TiledPath TilesPathfinding::GetTiledPath(Ref<Tile> startTile, Ref<Tile> targetTile, const PathOptions& options) {
  return GetTiledPath(startTile->GetCell(), targetTile->GetCell(), targetTile, options);
}

}  // namespace grubbin
