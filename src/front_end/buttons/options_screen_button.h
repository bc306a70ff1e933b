#pragma once

#include "engine/resources/fields.h"
#include "front_end/menu_button.h"
#include "front_end/menu_options_screen.h"

namespace grubbin {

/// A button that may lie on an options screen.
class OptionsScreenButton : public MenuButton {
 public:
  void Describe(Fields& fields) override {
    MenuButton::Describe(fields);
    fields("myOptionsScreen", myOptionsScreen);
  }

  Ref<MenuOptionsScreen> myOptionsScreen;

 protected:
  bool IsInGame() const { return myOptionsScreen && myOptionsScreen->ingameVersion; }
};

}  // namespace grubbin
