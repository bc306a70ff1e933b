/*
 * Keeps the solver in line with the scene's nodes, moves bodies, casts rays and raises trigger
 * events. Changes to a collider only list its slot in movedSlots_; CatchUp works through that list
 * before slots are read, and places a collider either as a fixture in the solver or as a box in
 * loose_. Step catches up, moves the bodies, catches up again, and then compares each trigger's
 * overlaps with its last ones. Slots are reused, so overlaps are kept as Tickets, whose serial
 * tells whether they still hold.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace grubbin {
namespace {

// Above the rounding of world positions, and well below the overlap that the solver tolerates.
constexpr float kSamePlace = 0.0005f;

PerRun<PhysicsWorld> world;

bool IsSamePlace(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= kSamePlace && std::abs(a.y - b.y) <= kSamePlace; }

// Teleporting only beyond kSamePlace ignores rounding, while a node that was really moved takes
// its body along. A position that is not finite leaves the body where it was.
void FollowNode(b2Body* body, const Node& node) {
  const Vec2 position = node.Position();
  if (IsFinite(position) && !IsSamePlace(position, Solver::Position(body))) Solver::Teleport(body, position);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return *world; }

void PhysicsWorld::Add(Body& body) {
  b2Body* added = solver_.AddBody({});
  bodies_.push_back({.component = &body, .body = added});
  bodyOnNode_[&body.GetNode()] = added;
  // Colliders below may have been placed without this body; marking them makes PlaceSolid search
  // upwards again.
  for (const auto& collider : body.GetNode().GetComponentsInChildren<Collider>()) {
    if (collider->slot_) MarkMoved(*collider->slot_);
  }
}

void PhysicsWorld::Remove(Body& body) {
  const auto entry = std::ranges::find(bodies_, &body, &MovingBody::component);
  if (entry == bodies_.end()) return;
  for (ColliderSlot* slot : Solver::RemoveBody(entry->body)) {
    // The fixture went with its body, so the pointer is dropped and not removed again. The next
    // catch-up attaches the collider to a body further up, or to none.
    slot->fixture = nullptr;
    MarkMoved(*slot);
  }
  bodyOnNode_.erase(&body.GetNode());
  bodies_.erase(entry);
}

void PhysicsWorld::Add(Collider& collider) {
  if (freeSlots_.empty()) freeSlots_.push_back(&slots_.emplace_back());
  ColliderSlot& slot = *freeSlots_.back();
  freeSlots_.pop_back();
  slot.collider = &collider;
  slot.serial = ++lastSerial_;
  collider.slot_ = &slot;
  MarkReshaped(slot);
}

void PhysicsWorld::Remove(Collider& collider) {
  ColliderSlot* slot = std::exchange(collider.slot_, nullptr);
  if (!slot) return;
  RemoveFixture(*slot);
  RemoveLoose(*slot);
  *slot = {.moved = slot->moved};  // It may still be listed as moved.
  // The reset serial ends the old tickets, and the null collider makes CatchUp pass over the slot
  // if it is still listed.
  freeSlots_.push_back(slot);
}

void PhysicsWorld::MarkMoved(ColliderSlot& slot) {
  if (!std::exchange(slot.moved, true)) movedSlots_.push_back(&slot);
}

void PhysicsWorld::MarkReshaped(ColliderSlot& slot) {
  slot.reshaped = true;
  MarkMoved(slot);
}

void PhysicsWorld::CatchUp() {
  if (movedSlots_.empty()) return;
  if (!table_) table_ = CollisionTable::Load();
  for (ColliderSlot* slot : movedSlots_) {
    slot->moved = false;
    if (slot->collider) Refresh(*slot);
  }
  movedSlots_.clear();
}

void PhysicsWorld::Refresh(ColliderSlot& slot) {
  const Collider& collider = *slot.collider;
  const Node& node = collider.GetNode();
  const Affine& transform = node.WorldTransform();
  const LayerMask layer = MaskOf(node.Layer());
  // The exchange stands first in the chain, so the flag is cleared whatever the other tests say. A
  // plain move keeps the shape.
  const bool reshaped = std::exchange(slot.reshaped, false) || transform.x != slot.axisX || transform.y != slot.axisY ||
                        layer != slot.layer;
  if (reshaped) {
    slot.shape = collider.PresentShape();
    slot.axisX = transform.x;
    slot.axisY = transform.y;
    slot.layer = layer;
  }
  slot.position = transform.origin;

  if (slot.isTrigger != collider.IsTrigger()) {
    slot.isTrigger = collider.IsTrigger();
    // A new serial ends the tickets that other triggers hold for this collider, and its own old
    // entry in triggers_.
    slot.serial = ++lastSerial_;
    slot.overlaps.clear();
    if (slot.isTrigger) triggers_.push_back(slot.GetTicket());
  }

  const LayerMask collidesWith = slot.isTrigger ? 0 : table_->CollidesWith(node.Layer());
  if (slot.shape.IsEmpty() || !IsFinite(slot.position)) {
    RemoveFixture(slot);
    RemoveLoose(slot);
  } else if (collidesWith != 0) {
    PlaceSolid(slot, collidesWith, reshaped);
  } else {
    PlaceLoose(slot);
  }
}

void PhysicsWorld::PlaceSolid(ColliderSlot& slot, LayerMask collidesWith, bool reshaped) {
  RemoveLoose(slot);
  b2Body* body = nullptr;
  // The offset is from the body's node, or the world position if no body is found. A collider at
  // 5, 3 under a body at 4, 3 has the offset 1, 0.
  Vec2 offset = slot.position;
  for (const Node* node = &slot.collider->GetNode(); node && !body; node = node->Parent().Get()) {
    if (const auto found = bodyOnNode_.find(node); found != bodyOnNode_.end()) {
      body = found->second;
      FollowNode(body, *node);
      offset -= node->Position();
    }
  }
  // A collider carried along by its body keeps its offset, so the fixture stays, and with it the
  // contacts that Box2D holds for it.
  if (slot.fixture && !reshaped && body == slot.body && IsSamePlace(offset, slot.fixtureOffset)) return;

  RemoveFixture(slot);
  slot.body = body;
  slot.fixtureOffset = offset;
  slot.fixture = solver_.AddFixture(
      slot.shape, {.body = body, .offset = offset, .layer = slot.layer, .collidesWith = collidesWith, .owner = &slot});
}

void PhysicsWorld::PlaceLoose(ColliderSlot& slot) {
  RemoveFixture(slot);
  if (slot.looseIndex < 0) {
    slot.looseIndex = static_cast<int>(loose_.size());
    loose_.emplace_back();
  }
  loose_[slot.looseIndex] = {slot.shape.BoundsAt(slot.position), slot.layer, &slot};
}

void PhysicsWorld::RemoveFixture(ColliderSlot& slot) {
  if (slot.fixture) Solver::RemoveFixture(std::exchange(slot.fixture, nullptr));
}

void PhysicsWorld::RemoveLoose(ColliderSlot& slot) {
  if (slot.looseIndex < 0) return;
  // The last box fills the gap, and its slot must learn the new index. If this slot is itself the
  // last, these two lines change nothing and the pop removes it.
  loose_.back().slot->looseIndex = slot.looseIndex;
  loose_[slot.looseIndex] = loose_.back();
  loose_.pop_back();
  slot.looseIndex = -1;
}

void PhysicsWorld::FindLoose(const Rect& area, LayerMask layers) {
  for (const LooseBox& box : loose_) {
    if ((box.layer & layers) && box.bounds.Overlaps(area)) candidates_.push_back(box.slot);
  }
}

std::span<const PhysicsWorld::Crossing> PhysicsWorld::Cast(const Ray& ray, LayerMask layers) {
  CatchUp();
  candidates_.clear();
  solver_.FindAlong(ray, layers, candidates_);
  // A loose collider that is not a trigger has a layer outside CollidingLayers(), so the linear
  // search is skipped when the ray asks for none of those.
  if (table_ && (layers & ~table_->CollidingLayers())) {
    const Vec2 end = ray.origin + ray.direction * ray.length;
    FindLoose({glm::min(ray.origin, end), glm::max(ray.origin, end)}, layers);
  }

  crossings_.clear();
  for (const ColliderSlot* slot : candidates_) {
    if (slot->isTrigger) continue;
    if (const auto contact = Solver::Cast(ray, slot->shape, slot->position)) {
      crossings_.push_back({slot->collider, *contact});
    }
  }
  // The span points into crossings_ and holds until the next Cast.
  return crossings_;
}

void PhysicsWorld::Step() {
  CatchUp();
  MoveBodies();
  CatchUp();
  std::erase_if(triggers_, [](ColliderSlot::Ticket trigger) { return !trigger.IsValid(); });
  // Loops over a copy, because a handler can make CatchUp add to triggers_ in the middle of it.
  for (const ColliderSlot::Ticket trigger : std::vector(triggers_)) RaiseTriggerEvents(trigger);
}

void PhysicsWorld::MoveBodies() {
  for (MovingBody& moving : bodies_) {
    Body& body = *moving.component;
    FollowNode(moving.body, body.GetNode());
    // A force of 10 on a mass of 2 adds 5 times kFrameTime. The force is cleared even without a
    // mass, so that it does not pile up.
    if (body.mass > 0) body.velocity_ += body.force_ / body.mass * kFrameTime;
    body.force_ = {};
    Solver::SetMotion(moving.body, {.mass = body.mass, .drag = body.linearDrag, .velocity = body.velocity_});
    moving.stepStart = Solver::Position(moving.body);
  }
  solver_.Step(kFrameTime);
  // Adding the way gone, instead of writing the place reached, lets a body ride on another one above it.
  for (const MovingBody& moving : bodies_) {
    Body& body = *moving.component;
    body.velocity_ = Solver::Velocity(moving.body);
    const Vec2 way = Solver::Position(moving.body) - moving.stepStart;
    if (way != Vec2()) body.SetPosition(body.Position() + way);
  }
}

std::vector<ColliderSlot::Ticket> PhysicsWorld::FindOverlaps(const ColliderSlot& trigger) {
  std::vector<ColliderSlot::Ticket> overlaps;
  if (trigger.looseIndex < 0) return overlaps;
  const Rect area = loose_[trigger.looseIndex].bounds;
  candidates_.clear();
  solver_.FindNear(area, candidates_);
  FindLoose(area, kAllLayers);
  overlaps.reserve(candidates_.size());
  for (ColliderSlot* other : candidates_) {
    if (other == &trigger || !other->collider->HasStarted()) continue;
    if (Solver::Overlap(trigger.shape, trigger.position, other->shape, other->position)) {
      overlaps.push_back(other->GetTicket());
    }
  }
  return overlaps;
}

// A handler may switch off or move anything, the trigger included, so each ticket is checked again before its turn.
void PhysicsWorld::RaiseTriggerEvents(ColliderSlot::Ticket trigger) {
  CatchUp();
  if (!trigger.IsValid()) return;
  const std::vector<ColliderSlot::Ticket> now = FindOverlaps(*trigger.slot);
  const std::vector<ColliderSlot::Ticket> before = std::exchange(trigger.slot->overlaps, now);

  const auto raise = [&](Event<Collider&> Collider::* event, ColliderSlot::Ticket other) {
    if (!trigger.IsValid() || !other.IsValid()) return;
    Collider& collider = *trigger.slot->collider;
    collider.Guarded([&] { (collider.*event)(*other.slot->collider); });
  };
  // Say the marks are 5 and 6, with A and B inside before, B and C now. A and B get 5; B then
  // reads 5 and stays, C reads something else and enters, and A, still at 5, exits.
  const std::uint64_t wasInside = ++lastMark_;
  const std::uint64_t isInside = ++lastMark_;
  for (const ColliderSlot::Ticket other : before) {
    // A stale ticket's slot may hold another collider by now, which would then seem to have
    // stayed.
    if (other.IsValid()) other.slot->mark = wasInside;
  }
  for (const ColliderSlot::Ticket other : now) {
    const bool stayed = std::exchange(other.slot->mark, isInside) == wasInside;
    raise(stayed ? &Collider::onTriggerStay : &Collider::onTriggerEnter, other);
  }
  for (const ColliderSlot::Ticket other : before) {
    if (other.slot->mark == wasInside) raise(&Collider::onTriggerExit, other);
  }
}

}  // namespace grubbin
