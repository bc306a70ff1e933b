/*
 * Declares the inventory's two buttons, one to exit and one for the settings.
 */
#pragma once

#include "interface/ingame_button.h"

namespace grubbin {

class InventoryExitButton : public IngameButton {
 public:
  void OnClick() override;
};

class InventorySettingsButton : public IngameButton {
 public:
  void OnClick() override;
};

}  // namespace grubbin
