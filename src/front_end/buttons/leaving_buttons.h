#pragma once

#include "front_end/buttons/options_screen_button.h"

// The buttons that save, or that lead out of a screen or out of the game.
namespace grubbin {

/// Refuses to appear on the title's options screen.
class InGameOptionsButton : public OptionsScreenButton {
 public:
  bool OnMenuButtonVisible(bool shown) override { return !shown || IsInGame(); }
  bool CanMenuButtonPadShortcutBeUsed(bool canSelectDisabled) override {
    return IsInGame() && MenuButton::CanMenuButtonPadShortcutBeUsed(canSelectDisabled);
  }
};

class MenuButton_Save : public InGameOptionsButton {
 public:
  Sequence OnClickUp() override;
};

class MenuButton_ReturnToTown : public InGameOptionsButton {
 public:
  Sequence OnClickUp() override;
};

/// Asks first, saves, and goes back to the title.
class MenuButton_MainMenu : public InGameOptionsButton {
 public:
  Sequence OnClickUp() override;
};

/// Closes any of the title's screens, or the options in play.
class MenuButton_BackToMainMenu : public OptionsScreenButton {
 public:
  bool OnMenuButtonVisible(bool shown) override;
  /// In play it stands where the inventory's exit button does, which moves when the screen changes shape.
  void LateUpdate() override;
  Sequence OnClickUp() override;

 private:
  void PlaceOnTheExit();

  Vec2 exitPosition_;
};

}  // namespace grubbin
