#pragma once

#include "hero/fart.h"

namespace grubbin {

/// Heals the poops and, once it is upgraded, the hero.
class Fart_Heal : public Fart {
 public:
  std::string_view GetUpgradeFartUnlockedId() const override { return "FartHeal"; }
  void OnClickedFart(Ref<IngameFartsPanelButtonFart> fartButton) override;
};

}  // namespace grubbin
