#pragma once

#include <string>

#include "front_end/buttons/options_screen_button.h"

// The buttons of the main menu and of the consent popup.
namespace grubbin {

class MenuButton_StartGame : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

class MenuButton_Options : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

class MenuButton_Credits : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

/// Goes back up to the artwork, by loading the scene again.
class MenuButton_ReturnToTitlescreen : public OptionsScreenButton {
 public:
  bool OnMenuButtonVisible(bool shown) override { return !shown || !IsInGame(); }
  Sequence OnClickUp() override;
};

/// Opens the maker's store page in the browser.
class MenuButton_OtherGames : public MenuButton {
 public:
  void Describe(Fields& fields) override;
  Sequence OnClickUp() override;

  std::string address;
};

class MenuButton_AcceptGDPR : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

// A click on one of these makes its sound, and nothing else.
class MenuButton_GFXSound : public MenuButton {};
class MenuButton_Language : public MenuButton {};
class MenuButton_LostData : public MenuButton {};
class MenuButton_MusicToggle : public MenuButton {};

}  // namespace grubbin
