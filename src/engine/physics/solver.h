#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/layer_mask.h"

class b2Body;
class b2Fixture;
class b2World;

namespace grubbin {

class Shape;
struct ColliderSlot;

struct Ray {
  Vec2 origin;
  Vec2 direction;  // Of length 1.
  float length = 0;
};

struct RayContact {
  float distance = 0;
  Vec2 normal;
};

/// Everything that Box2D does for us: it moves bodies, keeps them out of each other, finds what is near, and does the
/// exact geometry. It knows nothing of nodes. The pointers that it hands out stay its own.
class Solver {
 public:
  /// Layers from this one up cannot collide.
  static constexpr int kLayerCount = 16;

  struct Motion {
    float mass = 1;
    float drag = 0;
    Vec2 velocity;
  };

  struct FixtureSetup {
    b2Body* body = nullptr;  // None for a fixture that stands still.
    Vec2 offset;             // From the body, or else from the world's origin.
    LayerMask layer = 0;
    LayerMask collidesWith = 0;
    ColliderSlot* owner = nullptr;
  };

  Solver();
  ~Solver();

  b2Body* AddBody(Vec2 position);
  /// Its fixtures go with it. Returns their owners.
  static std::vector<ColliderSlot*> RemoveBody(b2Body* body);
  static void Teleport(b2Body* body, Vec2 position);
  static void SetMotion(b2Body* body, const Motion& motion);
  static Vec2 Position(const b2Body* body);
  static Vec2 Velocity(const b2Body* body);

  b2Fixture* AddFixture(const Shape& shape, const FixtureSetup& setup);
  static void RemoveFixture(b2Fixture* fixture);

  void Step(float seconds);

  /// These append the owners of the fixtures that may be touched; the exact tests are the caller's.
  void FindNear(const Rect& area, std::vector<ColliderSlot*>& found) const;
  void FindAlong(const Ray& ray, LayerMask layers, std::vector<ColliderSlot*>& found) const;

  /// A ray that starts inside the shape meets it there.
  static std::optional<RayContact> Cast(const Ray& ray, const Shape& shape, Vec2 position);
  static bool Overlap(const Shape& first, Vec2 firstPosition, const Shape& second, Vec2 secondPosition);

 private:
  b2Body* GroundAt(Vec2 position);

  std::unique_ptr<b2World> world_;
  std::map<std::pair<float, float>, b2Body*> ground_;
};

}  // namespace grubbin
