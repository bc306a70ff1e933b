#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class MenuButton;
class MenuButton_BetaAccept;
class Text;

/// The short side games that can be played on the chosen slot.
class MenuAdventuresScreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override { Hide(); }

  void Show();
  void Hide() { SetShown(false); }
  void SetEnable(bool enabled);
  void ReloadTexts();
  /// Ends when the notice has been accepted; it cannot be declined.
  Sequence StartBetaPopupSequence();

  Ref<Text> headerText;
  /// Holds the next three, which tell of the featured adventure.
  Ref<Node> detailsObject;
  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<Text> description2Text;
  std::vector<Ref<MenuButton>> adventureList;
  Ref<Node> popupObject;
  Ref<Text> popupText;
  Ref<MenuButton_BetaAccept> popupBetaAcceptButton;
  Ref<MenuButton> buttonBackToMainMenu;

 private:
  void SetShown(bool shown);
};

}  // namespace grubbin
