/*
 * Shows a hurt as one burst of blood and a healing as a series of rings.
 */
#include "hero/effects.h"

#include "interface/particles_manager.h"
#include "world/tile_object.h"

namespace grubbin {

void SpillBlood(Vec2 centre, float radius, Ref<TileObject> perpetrator, Color color) {
  // For a centre (0, 0), radius 0.5 and a perpetrator at (3, 4), the side is (0.6, 0.8) and the
  // blood appears at (0.3, 0.4).
  const Vec2 side = perpetrator ? Normalized(perpetrator->GetPosition() - centre) : Vec2(0);
  ParticlesManager::Instance()->CreateParticleAt("Particles/Blood", {centre + side * radius, 0}, color);
}

Sequence HealAuraSequence(Ref<Node> healed, Vec2 offset) {
  constexpr int kRings = 5;
  constexpr float kRingInterval = 0.5f;
  // The position is read anew for each ring; the whole takes 2.5 seconds.
  for (int ring = 0; ring < kRings; ++ring) {
    ParticlesManager::Instance()->CreateParticleAt("Particles/AuraHeal", healed->Position3() + Vec3(offset, 0), kWhite,
                                                   0, healed);
    co_await Seconds(kRingInterval);
  }
}

}  // namespace grubbin
