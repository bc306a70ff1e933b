/*
 * Builds one set of slot nodes for each squad size and fits them to the walls around the hero.
 * SetTransformFromPlayerAnus comes first: it restores the offsets and moves the whole formation to
 * its anchor. GetTransformInFormation then shifts single slots, which stay shifted until the next
 * reset.
 */
#include "hero/formation.h"

#include "engine/physics/physics.h"
#include "hero/player.h"
#include "world/layers.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kFirstRowDistance = 0.6f;
constexpr float kSlotSpacing = 0.7f;
constexpr float kWallClearance = 0.32f;

// Rows hold two up to size 3 and three beyond, and a short last row is centred. Index 4 of 5 is in
// row 1 with two slots, so its offset is (1.3, 0.35).
Vec2 SlotOffset(int index, int size) {
  const int rowWidth = size > 3 ? 3 : 2;
  const int row = index / rowWidth;
  const int slotsInRow = std::min(rowWidth, size - row * rowWidth);
  return {kFirstRowDistance + kSlotSpacing * row, kSlotSpacing * (index % rowWidth - (slotsInRow - 1) / 2.0f)};
}

bool IsFree(Vec2 position) {
  const Ref<Tile> tile = World::GetTileAtPosition(position);
  return tile && !tile->IsBlocker();
}

Vec2 ShortOfWalls(Vec2 anchor, Vec2 slot) {
  // With the anchor at (0, 0), the slot at (2, 0) and a wall hit at x = 1, the place is (0.68, 0).
  const RaycastHit wall = Physics::Linecast(anchor, slot, kBlockerMask);
  return wall ? wall.point - Normalized(slot - anchor) * kWallClearance : slot;
}

}  // namespace

void Formation::OnCreated() {
  for (int size = 1; size <= unitsMax; ++size) {
    const Ref<Node> parent = Node::Create(fmt::format("Formation {}", size), &GetNode());
    std::vector<Slot>& slots = formations_.emplace_back();
    for (int index = 0; index < size; ++index) {
      slots.push_back({Node::Create(std::to_string(index), parent), SlotOffset(index, size)});
    }
  }
  ResetFormationTransforms();
  SingletonBehaviour::OnCreated();
}

void Formation::ResetFormationTransforms() {
  for (const std::vector<Slot>& slots : formations_) {
    for (const Slot& slot : slots) slot.node->SetLocalPosition(slot.offset);
  }
}

void Formation::SetTransformFromPlayerAnus() {
  ResetFormationTransforms();
  const Ref<Node> anchor = Player::Instance()->GetAnusTransform();
  GetNode().SetPosition(anchor->Position());
  GetNode().SetRotation(anchor->LocalRotation());
}

Ref<Node> Formation::GetTransformInFormation(int idx, int size) {
  // Index 17 in a squad of 20 takes slot 2 of the set for 15. The size must be at least 1 and the
  // index below it, or at() throws.
  const Ref<Node> slot = formations_.at(std::min(size, unitsMax) - 1).at(idx % unitsMax).node;
  const Ref<Player> hero = Player::Instance();
  Vec2 anchor = hero->GetAnusTransform()->Position();
  // Standing in a cell that blocks, beside a small blocker, he would hide all of them under him: they line up from
  // the free cell that he came from instead.
  const Vec2 gathering = hero->GetSquadGatheringPosition();
  if (gathering != hero->GetPosition()) {
    // The shift builds on the slot's present place, so a reset must come between two calls for one
    // slot.
    slot->SetPosition(slot->Position() + (gathering - anchor));
    anchor = gathering;
  }
  const Vec2 place = ShortOfWalls(anchor, slot->Position());
  slot->SetPosition(IsFree(anchor) && IsFree(place) ? place : gathering);
  return slot;
}

}  // namespace grubbin
