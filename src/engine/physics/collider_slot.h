#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/shape.h"

class b2Body;
class b2Fixture;

namespace grubbin {

class Collider;

/// What the physics world keeps for a collider while it is switched on. Slots are reused and never move.
struct ColliderSlot {
  /// Names one spell of a collider being switched on, and goes stale when that ends.
  struct Ticket {
    ColliderSlot* slot;
    std::uint64_t serial;

    bool IsValid() const { return slot->serial == serial; }
  };

  Ticket GetTicket() { return {this, serial}; }

  Collider* collider = nullptr;
  std::uint64_t serial = 0;
  std::uint64_t mark = 0;  // Lets a trigger compare two steps' overlaps without sorting them.

  Vec2 position;
  Shape shape;
  LayerMask layer = 0;
  bool isTrigger = false;

  bool moved = false;
  bool reshaped = false;
  Vec2 axisX;  // The turn and scale that the shape was made for.
  Vec2 axisY;

  /// A collider that can block something has a fixture; any other has a place in the list of loose ones.
  b2Fixture* fixture = nullptr;
  b2Body* body = nullptr;
  Vec2 fixtureOffset;
  int looseIndex = -1;

  std::vector<Ticket> overlaps;  // A trigger's, as of the last step.
};

}  // namespace grubbin
