#pragma once

#include <string>

#include "front_end/menu_button.h"

namespace grubbin {

class SpriteRenderer;

/// The main menu's way to the adventures, which leads past the save slots. It wears a badge that says "new".
class MenuButton_StartAdventures : public MenuButton {
 public:
  void Describe(Fields& fields) override;
  void OnMenuButtonAwake() override { SetVisible(true); }
  bool OnMenuButtonVisible(bool shown) override;
  Sequence OnClickUp() override;

  /// An optional second badge, with the same word.
  Ref<Node> newMesh;
  Ref<Text> newText;
  Ref<Node> adventuresComingSoonObject;
  Ref<Text> adventuresComingSoonText;
};

/// One adventure. An entry that is only announced shakes its head.
class MenuButton_StartAdventureSlot : public MenuButton {
 public:
  void Describe(Fields& fields) override;
  bool OnMenuButtonVisible(bool shown) override;
  Sequence OnClickUp() override;

  std::string adventureStartChamberId;
  bool adventureComingSoon = false;
  Ref<SpriteRenderer> iconSpriteRenderer;
  Ref<Text> comingSoonText;
  Ref<Node> comingSoonMesh;
};

class MenuButton_BetaAccept : public MenuButton {
 public:
  Sequence OnClickUp() override;

  bool popupVisible = true;
};

}  // namespace grubbin
