/*
 * Pays for the use, then heals every poop by the upgrade's whole value and the hero by its level.
 * Both also lose the modificators that a healing removes.
 */
#include "hero/fart_heal.h"

#include "hero/player.h"
#include "hero/upgrades.h"
#include "interface/ingame_farts_panel.h"
#include "interface/particles_manager.h"
#include "world/tile_object_modificators.h"

namespace grubbin {

void Fart_Heal::OnClickedFart(Ref<IngameFartsPanelButtonFart> fartButton) {
  constexpr float kShake = 0.66f;
  constexpr Color kDustColor{0.86f, 0.01f, 0.01f, 0};

  StartFart(*fartButton, kShake);
  const Ref<Player> hero = Player::Instance();
  for (const Ref<Poop>& poop : hero->GetAllPoops()) {
    poop->HealPoop(WholeUpgradeValue(GetUpgradeFartUnlockedId()));
    poop->tileObjectModificators->RemoveModificatorsOnHeal();
  }
  const int level = UpgradeShopScreen::Instance()->GetUpgradeLevelWith(GetUpgradeFartUnlockedId());
  // Level 1 heals two halves and level 2 three. At level 0 he gains none, but his modificators are
  // still removed below.
  if (level > 0) hero->HealHeartsHalves(level + 1);
  hero->tileObjectModificators->RemoveModificatorsOnHeal();
  ParticlesManager::Instance()->StartRadiusDustParticles(hero->GetPosition(), kRadius, kDustColor);
}

}  // namespace grubbin
