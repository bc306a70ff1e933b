#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <bit>

#include "engine/physics/shape.h"

namespace grubbin {
namespace {

constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;
constexpr float kLightestMass = 0.0001f;
constexpr float kGroundPatchSize = 6;

static_assert(Shape::kMostCorners <= b2_maxPolygonVertices);

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }
b2Transform At(Vec2 position) { return {ToBox(position), b2Rot(0)}; }
ColliderSlot* OwnerOf(b2Fixture* fixture) { return std::bit_cast<ColliderSlot*>(fixture->GetUserData().pointer); }

// A shape in Box2D's form. A polygon is filled in directly: it is known to be convex, and Box2D's own setter would
// search for its hull again and abort on a very small one.
class BoxShape {
 public:
  explicit BoxShape(const Shape& shape, Vec2 offset = {}) : isCircle_(shape.IsCircle()) {
    circle_.m_p = polygon_.m_centroid = ToBox(shape.Centre() + offset);
    circle_.m_radius = shape.Radius();
    const std::span<const Vec2> corners = shape.Corners();
    polygon_.m_count = static_cast<int>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 edge = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
      polygon_.m_vertices[i] = ToBox(corners[i] + offset);
      polygon_.m_normals[i] = {edge.y, -edge.x};
    }
  }

  const b2Shape* Get() const { return isCircle_ ? static_cast<const b2Shape*>(&circle_) : &polygon_; }

 private:
  bool isCircle_;
  b2CircleShape circle_;
  b2PolygonShape polygon_;
};

// Walks the broad phase. The world's own ray cast would skip the shapes that a ray starts in.
struct Collector {
  bool QueryCallback(int proxy) {
    b2Fixture* fixture = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture;
    if (fixture->GetFilterData().categoryBits & layers) found.push_back(OwnerOf(fixture));
    return true;
  }

  float RayCastCallback(const b2RayCastInput& input, int proxy) {
    QueryCallback(proxy);
    return input.maxFraction;
  }

  const b2BroadPhase& broadPhase;
  LayerMask layers;
  std::vector<ColliderSlot*>& found;
};

b2RayCastInput InputOf(const Ray& ray, Vec2 relativeTo) {
  const Vec2 from = ray.origin - relativeTo;
  return {ToBox(from), ToBox(from + ray.direction * ray.length), 1};
}

}  // namespace

Solver::Solver() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  // A sleeping body would not notice a gate that closes on it.
  world_->SetAllowSleeping(false);
  world_->SetAutoClearForces(false);
}

Solver::~Solver() = default;

b2Body* Solver::AddBody(Vec2 position) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = ToBox(position);
  definition.fixedRotation = true;
  return world_->CreateBody(&definition);
}

std::vector<ColliderSlot*> Solver::RemoveBody(b2Body* body) {
  std::vector<ColliderSlot*> owners;
  for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    owners.push_back(OwnerOf(fixture));
  }
  body->GetWorld()->DestroyBody(body);
  return owners;
}

void Solver::Teleport(b2Body* body, Vec2 position) { body->SetTransform(ToBox(position), 0); }

// Box2D forgets the mass whenever a fixture is removed.
void Solver::SetMotion(b2Body* body, const Motion& motion) {
  const b2MassData massData{std::max(motion.mass, kLightestMass), {0, 0}, 0};
  if (body->GetMass() != massData.mass) body->SetMassData(&massData);
  body->SetLinearDamping(motion.drag);
  body->SetLinearVelocity(ToBox(motion.velocity));
}

Vec2 Solver::Position(const b2Body* body) { return FromBox(body->GetPosition()); }

Vec2 Solver::Velocity(const b2Body* body) { return FromBox(body->GetLinearVelocity()); }

b2Fixture* Solver::AddFixture(const Shape& shape, const FixtureSetup& setup) {
  const BoxShape boxShape(shape, setup.offset);
  b2FixtureDef definition;
  definition.shape = boxShape.Get();
  definition.friction = 0;
  definition.filter.categoryBits = static_cast<uint16>(setup.layer);
  definition.filter.maskBits = static_cast<uint16>(setup.collidesWith);
  definition.userData.pointer = std::bit_cast<uintptr_t>(setup.owner);
  return (setup.body ? setup.body : GroundAt(setup.offset))->CreateFixture(&definition);
}

void Solver::RemoveFixture(b2Fixture* fixture) { fixture->GetBody()->DestroyFixture(fixture); }

// Standing fixtures share one body for each patch of ground. A step visits every body, and removing a fixture walks
// all those of its body, so neither a body each nor one for all would do for thousands of walls.
b2Body* Solver::GroundAt(Vec2 position) {
  const Vec2 patch = glm::floor(position / kGroundPatchSize);
  b2Body*& ground = ground_[{patch.x, patch.y}];
  if (!ground) {
    const b2BodyDef definition;
    ground = world_->CreateBody(&definition);
  }
  return ground;
}

void Solver::Step(float seconds) { world_->Step(seconds, kVelocityIterations, kPositionIterations); }

void Solver::FindNear(const Rect& area, std::vector<ColliderSlot*>& found) const {
  Collector collector{world_->GetContactManager().m_broadPhase, kAllLayers, found};
  collector.broadPhase.Query(&collector, b2AABB{ToBox(area.min), ToBox(area.max)});
}

void Solver::FindAlong(const Ray& ray, LayerMask layers, std::vector<ColliderSlot*>& found) const {
  Collector collector{world_->GetContactManager().m_broadPhase, layers, found};
  const b2RayCastInput input = InputOf(ray, {});
  // Far from the origin a very short ray rounds to a point, which the tree refuses.
  if ((input.p2 - input.p1).LengthSquared() > 0) {
    collector.broadPhase.RayCast(&collector, input);
  } else {
    collector.broadPhase.Query(&collector, b2AABB{input.p1, input.p1});
  }
}

std::optional<RayContact> Solver::Cast(const Ray& ray, const Shape& shape, Vec2 position) {
  if (shape.Contains(ray.origin - position)) return RayContact{.distance = 0, .normal = -ray.direction};
  b2RayCastOutput output;
  if (!BoxShape(shape).Get()->RayCast(&output, InputOf(ray, position), At({}), 0)) return std::nullopt;
  return RayContact{.distance = output.fraction * ray.length, .normal = FromBox(output.normal)};
}

bool Solver::Overlap(const Shape& first, Vec2 firstPosition, const Shape& second, Vec2 secondPosition) {
  const Vec2 offset = secondPosition - firstPosition;
  // Nearly everything that a screen-sized trigger finds is settled by this.
  if (first.Contains(second.Centre() + offset)) return true;
  return b2TestOverlap(BoxShape(first).Get(), 0, BoxShape(second).Get(), 0, At({}), At(offset));
}

}  // namespace grubbin
