/*
 * Reads pairs of layers into one mask per layer, from which the physics world learns what blocks
 * what. A missing file or a DataError is reported, and Load still returns a table.
 */
#include "engine/physics/collision_table.h"

#include "engine/base/problems.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace grubbin {
namespace {

constexpr std::string_view kTablePath = "Physics/collisions";

bool CanCollide(int layer) { return layer >= 0 && layer < Solver::kLayerCount; }

}  // namespace

CollisionTable CollisionTable::Load() {
  CollisionTable table;
  const Data* data = Resources::LoadData(kTablePath);
  if (!data) {
    ReportProblem("'{}' is missing, so nothing collides", kTablePath);
    return table;
  }
  try {
    data->AllowOnly({"pairs"});
    for (const Data& pair : data->Require("pairs").Items()) {
      const auto layers = ReadAs<Vec2i>(pair);
      if (!CanCollide(layers.x) || !CanCollide(layers.y)) {
        pair.Fail(fmt::format("only layers below {} can collide", Solver::kLayerCount));
      }
      table.Allow(layers.x, layers.y);
    }
  } catch (const DataError& error) {
    // The pairs read before the faulty one stay allowed.
    ReportProblemText(error.what());
  }
  return table;
}

LayerMask CollisionTable::CollidesWith(int layer) const { return CanCollide(layer) ? masks_[layer] : 0; }

// Allow(2, 5) sets bit 5 in masks_[2], bit 2 in masks_[5] and both in collidingLayers_, so the
// order within a pair does not matter.
void CollisionTable::Allow(int first, int second) {
  masks_[first] |= MaskOf(second);
  masks_[second] |= MaskOf(first);
  collidingLayers_ |= MaskOf(first, second);
}

}  // namespace grubbin
