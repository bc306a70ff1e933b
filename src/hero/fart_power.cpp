/*
 * Pays for the use, then adds "Power" to every poop, with the strength taken from the upgrade, and
 * shows an aura on each.
 */
#include "hero/fart_power.h"

#include "enemies/modificator.h"
#include "hero/player.h"
#include "hero/upgrades.h"
#include "interface/ingame_farts_panel.h"
#include "interface/particles_manager.h"
#include "world/tile_object_modificators.h"

namespace grubbin {

void Fart_Power::OnClickedFart(Ref<IngameFartsPanelButtonFart> fartButton) {
  constexpr float kShake = 0.99f;
  constexpr Color kDustColor{0.91f, 0.34f, 0.85f, 0};

  StartFart(*fartButton, kShake);
  const Ref<Player> hero = Player::Instance();
  const Ref<ParticlesManager> particles = ParticlesManager::Instance();
  for (const Ref<Poop>& poop : hero->GetAllPoops()) {
    // The result can be null, and then there is no strength to set; the aura below appears either
    // way.
    if (const Ref<Modificator> power = poop->tileObjectModificators->AddModificatorWith("Power")) {
      // The upgrade's value replaces the multiplier that the modificator came with.
      power->multiplyValue = UpgradeValue(GetUpgradeFartUnlockedId());
    }
    particles->CreateParticleAt("Particles/AuraPower", poop->GetNode().Position3(), kWhite, 0, &poop->GetNode());
  }
  particles->StartRadiusDustParticles(hero->GetPosition(), kRadius, kDustColor);
}

}  // namespace grubbin
