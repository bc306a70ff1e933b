#pragma once

#include "hero/fart.h"

namespace grubbin {

/// Gives every poop the status effect "Power".
class Fart_Power : public Fart {
 public:
  std::string_view GetUpgradeFartUnlockedId() const override { return "FartPower"; }
  void OnClickedFart(Ref<IngameFartsPanelButtonFart> fartButton) override;
};

}  // namespace grubbin
