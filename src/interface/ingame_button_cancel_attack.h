#pragma once

#include "interface/ingame_button.h"

namespace grubbin {

/// Calls every poop back from its attack. It stands at the end of the poops panel.
class IngameButtonCancelAttack : public IngameButton {
 public:
  void OnFirstActive() override { UpdateIngameButton(); }
  void OnDisabled() override { GetNode().SetLocalScale(1); }
  void UpdateIngameButton() override;
  void OnClick() override;

  void UpdatePosition();

  float cooldownTimer = 0;

 private:
  Sequence ClickAnimationSequence();
};

}  // namespace grubbin
