#pragma once

#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider_slot.h"
#include "engine/physics/collision_table.h"
#include "engine/physics/solver.h"

namespace grubbin {

class Body;
class Node;

/// Keeps the solver in step with the scene. Changes to colliders are only noted, and caught up with before the next
/// step or cast. Only colliders that can block something enter the solver; hit areas and triggers are "loose", a flat
/// list of boxes that costs nothing until it is asked.
class PhysicsWorld {
 public:
  struct Crossing {
    Collider* collider;
    RayContact contact;
  };

  static PhysicsWorld& Current();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkMoved(ColliderSlot& slot);
  void MarkReshaped(ColliderSlot& slot);

  void Step();
  /// In no order, and valid until the next cast.
  std::span<const Crossing> Cast(const Ray& ray, LayerMask layers);

 private:
  struct MovingBody {
    Body* component;
    b2Body* body;
    Vec2 stepStart;
  };

  struct LooseBox {
    Rect bounds;
    LayerMask layer;
    ColliderSlot* slot;
  };

  void CatchUp();
  void Refresh(ColliderSlot& slot);
  void PlaceSolid(ColliderSlot& slot, LayerMask collidesWith, bool reshaped);
  void PlaceLoose(ColliderSlot& slot);
  void RemoveFixture(ColliderSlot& slot);
  void RemoveLoose(ColliderSlot& slot);
  void FindLoose(const Rect& area, LayerMask layers);

  void MoveBodies();
  void RaiseTriggerEvents(ColliderSlot::Ticket trigger);
  std::vector<ColliderSlot::Ticket> FindOverlaps(const ColliderSlot& trigger);

  Solver solver_;
  std::optional<CollisionTable> table_;

  std::vector<MovingBody> bodies_;
  std::unordered_map<const Node*, b2Body*> bodyOnNode_;

  std::deque<ColliderSlot> slots_;
  std::vector<ColliderSlot*> freeSlots_;
  std::vector<ColliderSlot*> movedSlots_;
  std::vector<LooseBox> loose_;
  std::vector<ColliderSlot::Ticket> triggers_;
  std::uint64_t lastSerial_ = 0;
  std::uint64_t lastMark_ = 0;

  /// Kept between queries for their memory.
  std::vector<ColliderSlot*> candidates_;
  std::vector<Crossing> crossings_;
};

}  // namespace grubbin
