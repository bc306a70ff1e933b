#pragma once

#include "engine/base/math.h"
#include "hero/fart.h"

namespace grubbin {

/// Freezes the enemies and traps around the hero, and stops their bullets.
class Fart_Freeze : public Fart {
 public:
  std::string_view GetUpgradeFartUnlockedId() const override { return "FartFreeze"; }
  void OnClickedFart(Ref<IngameFartsPanelButtonFart> fartButton) override;

  static void StartFreeze(Vec2 position, float radius);
};

}  // namespace grubbin
