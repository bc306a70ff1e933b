/*
 * On death, spreads poison clouds outwards in three steps, if zombiePoisonCloud is set.
 */
#include "enemies/kinds/enemy_buttcrawler.h"

#include "enemies/patterns.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

constexpr float kTimeBetweenRings = 0.3f;
// The eight cells whose offsets add up to two steps: {-2, 0} and {-1, 1} both do.
constexpr std::array<Vec2i, 8> kDiamondRim{{{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

}  // namespace

void Enemy_Buttcrawler::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("zombiePoisonCloud", zombiePoisonCloud);
}

void Enemy_Buttcrawler::ActOnDeath() {
  if (zombiePoisonCloud) Start(PosionSequence());
}

Sequence Enemy_Buttcrawler::PosionSequence() {
  // Read once, so that all three steps share a centre despite the waits.
  const Vec2i cell = GetCell();
  CreateCloudsAround(cell, kOwnCell);
  co_await Seconds(kTimeBetweenRings);
  CreateCloudsAround(cell, kSideCells);
  co_await Seconds(kTimeBetweenRings);
  CreateCloudsAround(cell, kDiamondRim);
}

}  // namespace grubbin
