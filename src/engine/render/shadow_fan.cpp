#include "engine/render/shadow_fan.h"

namespace grubbin {
namespace {

// Behind the side that a light strikes, the shadow begins and is complete at these depths.
constexpr float kShadowStart = 0.25f;
constexpr float kShadowFull = 1.5f;
// Stands in for light that bounces.
constexpr float kLightInShadow = 0.08f;
// Rays to each side that blend into a shadow's edge.
constexpr int kPenumbra = 5;

// A stand-in for the angle that is cheaper than atan2: the way round a diamond, from 0 to 1.
float TurnOf(Vec2 direction) {
  const float length = std::abs(direction.x) + std::abs(direction.y);
  if (length == 0) return 0;
  const float along = direction.x / length;
  return (direction.y >= 0 ? 1 - along : 3 + along) / 4;
}

Vec2 DirectionAt(float turn) {
  const bool upper = turn < 0.5f;
  const float x = upper ? 1 - 4 * turn : 4 * turn - 3;
  return glm::normalize(Vec2(x, (1 - std::abs(x)) * (upper ? 1 : -1)));
}

// For a ray from the origin; infinite for a miss.
float DistanceTo(Rect box, Vec2 direction) {
  const Vec2 first = box.min / direction;
  const Vec2 second = box.max / direction;
  const Vec2 enter = glm::min(first, second);
  const Vec2 leave = glm::max(first, second);
  const float distance = std::max(enter.x, enter.y);
  return distance >= 0 && distance <= std::min(leave.x, leave.y) ? distance : std::numeric_limits<float>::infinity();
}

}  // namespace

ShadowFan::ShadowFan(Vec2 centre, float reach, std::span<const Rect> casters) : reach_(reach) {
  std::array<float, kRays> distances;
  distances.fill(reach);
  for (const Rect& caster : casters) blocked_ |= Block({caster.min - centre, caster.max - centre}, distances);
  if (!blocked_) return;

  for (int ray = 0; ray < kRays; ++ray) {
    for (int ring = 0; ring < kRings; ++ring) {
      const float depth = reach * ring / (kRings - 1) - distances[ray];
      rays_[ray][ring] = 1 - (1 - kLightInShadow) * glm::smoothstep(kShadowStart, kShadowFull, depth);
    }
  }
  // Two box blurs make a smooth ramp.
  Soften();
  Soften();
}

bool ShadowFan::Block(Rect box, std::array<float, kRays>& distances) const {
  // Half a step off the axes, so that no direction has a zero to divide by.
  static const std::array<Vec2, kRays> kDirections = [] {
    std::array<Vec2, kRays> directions;
    for (int ray = 0; ray < kRays; ++ray) directions[ray] = DirectionAt((ray + 0.5f) / kRays);
    return directions;
  }();

  const float gap = glm::length(glm::clamp(Vec2(0), box.min, box.max));
  if (!(gap > 0 && gap < reach_)) return false;

  const float middle = TurnOf(box.min + box.max);
  float from = middle;
  float to = middle;
  for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
    const float turn = middle + std::remainder(TurnOf(corner) - middle, 1.0f);
    from = std::min(from, turn);
    to = std::max(to, turn);
  }
  for (int step = static_cast<int>((from + 1) * kRays); step <= (to + 1) * kRays; ++step) {
    const int ray = step % kRays;
    distances[ray] = std::min(distances[ray], DistanceTo(box, kDirections[ray]));
  }
  return true;
}

void ShadowFan::Soften() {
  const std::array<Ray, kRays> sharp = rays_;
  const auto at = [&](int ray) -> const Ray& { return sharp[(ray + kRays) % kRays]; };
  Ray sum{};
  for (int ray = -kPenumbra; ray <= kPenumbra; ++ray) std::ranges::transform(sum, at(ray), sum.begin(), std::plus());
  for (int ray = 0; ray < kRays; ++ray) {
    const Ray& entering = at(ray + kPenumbra + 1);
    const Ray& leaving = at(ray - kPenumbra);
    for (int ring = 0; ring < kRings; ++ring) {
      rays_[ray][ring] = sum[ring] * (1.0f / (2 * kPenumbra + 1));
      sum[ring] += entering[ring] - leaving[ring];
    }
  }
}

float ShadowFan::Visibility(Vec2 offset) const {
  if (!blocked_) return 1;
  const Ray& ray = rays_[static_cast<int>(TurnOf(offset) * kRays) % kRays];
  const float ring = std::min(glm::length(offset) / reach_, 1.0f) * (kRings - 1);
  const int inner = std::min(static_cast<int>(ring), kRings - 2);
  return glm::mix(ray[inner], ray[inner + 1], ring - inner);
}

}  // namespace grubbin
