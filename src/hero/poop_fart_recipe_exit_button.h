#pragma once

#include "interface/ingame_button.h"

namespace grubbin {

/// A panel's exit button, which hides itself when it is clicked.
class PoopFartRecipeExitButton2 : public IngameButton {
 public:
  void OnClick() override {
    if (IsVisible()) Hide("show");
  }
};

}  // namespace grubbin
