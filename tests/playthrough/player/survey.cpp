/*
 * Computes the cheapest ways from the hero's cell to the cells around it, with Dijkstra's
 * algorithm over the chamber's tiles. The constructor does all the searching and stores for each
 * cell its first step, its length and the first obstacle on it; WayTo and WalkTo then mostly look
 * up the result. Traps and removable obstacles add a toll to the cost but not to the length, so
 * the choice of way and the reported distance can differ. A survey describes the chamber at the
 * time it was built and has to be rebuilt when things move.
 */
#include "playthrough/player/survey.h"

#include <queue>

#include "chamber_objects/door_switch.h"
#include "chamber_objects/props/item_trees.h"
#include "chamber_objects/tile_object_floor_poopstatue.h"
#include "engine/physics/collider.h"
#include "playthrough/player/dangers.h"
#include "world/layers.h"
#include "world/tile.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

// In the same unit as lengths: a way of 4 through one crate costs 34, so a walk round of 33 wins
// and one of 35 loses. Each further obstacle adds another 30.
constexpr float kObstacleCost = 30;
constexpr float kTrapCost = 12;
const std::array<Vec2i, 8> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

/// A spent altar or a bare tree leaves its cell free, but the hero still bumps into it.
bool IsSolid(Ref<TileObject> object) {
  const Ref<Collider> body = object->GetCollider();
  return object->IsTileObjectBlocking(false, false) ||
         (body && body->IsEnabled() && body->GetNode().IsActiveInHierarchy() &&
          body->GetNode().Layer() == kBlockerLayer);
}

bool IsOpen(Vec2i cell) {
  const Ref<Tile> tile = World::GetTileAtTiledPosition(cell);
  return tile && !tile->isBlocker && std::ranges::none_of(tile->tileObjects, IsSolid);
}

bool CanBeRemoved(Ref<TileObject> object) {
  if (object.As<TileObject_FloorPoopstatue>()) return true;
  return object->canSendPoopsOnMe && !object->IsDead() && !object.As<DoorSwitch>() &&
         !object.As<TileObject_ItemTree>() && !object.As<TileObject_StartExit>();
}

/// None when the cell is blocked for good.
Ref<TileObject> RemovableOn(const Tile& tile) {
  // One solid thing that cannot be removed closes the cell, whatever else stands on it; with
  // several removable ones the last found is returned.
  if (tile.isBlocker) return {};
  Ref<TileObject> found;
  for (const Ref<TileObject>& object : tile.tileObjects) {
    if (!IsSolid(object)) continue;
    if (!CanBeRemoved(object)) return {};
    found = object;
  }
  return found;
}

}  // namespace

bool IsOpenFloor(Vec2 place) { return IsOpen(World::GetTiledPosition(place)); }

Survey::Survey(Vec2 hero) : start_(World::GetTiledPosition(hero)) {
  using Entry = std::pair<float, Key>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({0, {start_.x, start_.y}});
  cells_[open.top().second] = {.way = {.next = hero}, .blocked = !IsOpen(start_)};
  while (!open.empty()) {
    const auto [cost, key] = open.top();
    open.pop();
    const Cell from = cells_[key];
    // Improved cells are pushed again rather than updated in the queue, so an outdated entry can
    // still surface; its cost is above the stored one.
    if (cost > from.cost) continue;
    const Vec2i at{key.first, key.second};
    for (const Vec2i step : kNeighbours) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(at + step);
      if (!tile) continue;
      const bool blocked = !IsOpen(at + step);
      const Ref<TileObject> obstacle = blocked ? RemovableOn(*tile) : nullptr;
      if (blocked && !obstacle) continue;
      // From the edge of a cell with something solid in its middle, the way leads outwards.
      if (at == start_ && !IsOpen(at) && Dot(Vec2(step), hero - World::GetPositionFromTiled(at)) < 0) continue;
      const bool diagonal = step.x != 0 && step.y != 0;
      // A diagonal step needs both cells beside it open, or he would catch on the corner: (0, 0)
      // to (1, 1) needs (1, 0) and (0, 1). Blocked cells are entered straight on only.
      if (diagonal && (blocked || !IsOpen(at + Vec2i(step.x, 0)) || !IsOpen(at + Vec2i(0, step.y)))) continue;

      const float length = Length(Vec2(step)) * World::tileSize;
      const float toll =
          (blocked ? kObstacleCost : 0) + (std::ranges::any_of(tile->tileObjects, IsTrap) ? kTrapCost : 0);
      // Only neighbours of the start set `next`; cells further out inherit it, so each way knows
      // its first step without being traced back. The first obstacle is handed on likewise.
      const Cell to{.way = {.next = at == start_ ? tile->GetPosition() : from.way.next,
                            .length = from.way.length + length,
                            .obstacle = from.way.obstacle ? from.way.obstacle : obstacle},
                    .cost = cost + length + toll,
                    .blocked = blocked};
      const auto [known, isNew] = cells_.try_emplace({tile->globalX, tile->globalY}, to);
      if (!isNew && known->second.cost <= to.cost) continue;
      known->second = to;
      open.push({to.cost, known->first});
    }
  }
}

const Survey::Cell* Survey::Find(Vec2i cell) const {
  const auto found = cells_.find({cell.x, cell.y});
  // Ways may lead through a blocked cell but not end on it, so it is hidden from lookups.
  return found == cells_.end() || found->second.blocked ? nullptr : &found->second;
}

std::optional<Survey::Way> Survey::WayTo(Vec2 place) const {
  const Vec2i goal = World::GetTiledPosition(place);
  const Cell* best = Find(goal);
  if (!IsOpen(goal)) {
    for (const Vec2i step : kNeighbours) {
      const Cell* beside = Find(goal + step);
      if (beside && (!best || beside->cost < best->cost)) best = beside;
    }
  }
  if (!best) return std::nullopt;
  // When he already stands in the best cell there is no next cell to head for, so he goes straight
  // for the place itself.
  return best == Find(start_) ? Way{.next = place} : best->way;
}

float Survey::WalkTo(Vec2 place) const {
  const std::optional<Way> way = WayTo(place);
  // Infinity exceeds even the largest finite limit, so a place behind an obstacle fails any such
  // limit.
  return way && !way->obstacle ? way->length : std::numeric_limits<float>::infinity();
}

}  // namespace grubbin
