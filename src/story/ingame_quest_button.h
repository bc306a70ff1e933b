#pragma once

#include "interface/ingame_button.h"

namespace grubbin {

/// Shows the current quest's scroll again.
class IngameQuestButton : public IngameButton {
 public:
  void UpdateIngameButton() override;
  void OnClick() override;
};

}  // namespace grubbin
