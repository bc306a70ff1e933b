/*
 * Answers ray questions by handing a normalized ray to PhysicsWorld::Cast and turning the
 * crossings into hits. The crossings come in no promised order, so Raycast picks the nearest and
 * RaycastAll sorts. Linecast is a Raycast as long as the gap between its points.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace grubbin {
namespace {

// Far beyond any chamber. It keeps "as far as it goes" out of infinite arithmetic.
constexpr float kLongestRay = 2000;

std::optional<Ray> MakeRay(Vec2 origin, Vec2 direction, float distance) {
  const float size = Length(direction);
  // Written as a negated test so that a NaN distance or size fails it too. A direction of 3, 4 has
  // the size 5 and becomes 0.6, 0.8.
  if (!(distance > 0 && size > 0 && std::isfinite(size) && IsFinite(origin))) return std::nullopt;
  return Ray{.origin = origin, .direction = direction / size, .length = std::min(distance, kLongestRay)};
}

// The fraction is of the capped length: a hit at 500 on an endless ray gives 500 / 2000 = 0.25.
RaycastHit MakeHit(const Ray& ray, const PhysicsWorld::Crossing& crossing) {
  return {.collider = crossing.collider,
          .point = ray.origin + ray.direction * crossing.contact.distance,
          .normal = crossing.contact.normal,
          .distance = crossing.contact.distance,
          .fraction = crossing.contact.distance / ray.length};
}

float DistanceOf(const PhysicsWorld::Crossing& crossing) { return crossing.contact.distance; }

}  // namespace

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  const std::optional<Ray> ray = MakeRay(origin, direction, distance);
  if (!ray) return {};
  const auto crossings = PhysicsWorld::Current().Cast(*ray, layers);
  if (crossings.empty()) return {};
  return MakeHit(*ray, *std::ranges::min_element(crossings, {}, DistanceOf));
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  const std::optional<Ray> ray = MakeRay(origin, direction, distance);
  if (!ray) return {};
  std::vector<RaycastHit> hits;
  for (const auto& crossing : PhysicsWorld::Current().Cast(*ray, layers)) hits.push_back(MakeHit(*ray, crossing));
  std::ranges::sort(hits, {}, &RaycastHit::distance);
  return hits;
}

RaycastHit Physics::Linecast(Vec2 from, Vec2 to, LayerMask layers) {
  // Equal points give a direction of size 0, which MakeRay refuses.
  return Raycast(from, to - from, Distance(from, to), layers);
}

void Physics::Step() { PhysicsWorld::Current().Step(); }

}  // namespace grubbin
