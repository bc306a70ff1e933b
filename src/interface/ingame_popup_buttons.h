/*
 * Declares the two popup buttons, which differ from `MenuButton` in their click handling.
 */
#pragma once

#include "front_end/menu_button.h"

namespace grubbin {

class IngamePopupAcceptButton : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

class IngamePopupCancelButton : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

}  // namespace grubbin
