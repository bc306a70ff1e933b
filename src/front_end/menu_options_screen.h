#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class MenuButton;
class Text;

/// Volumes, language, controls and consent; in play also saving and the way back to the title. The title has one and
/// the inventory another. Changes act at once, and are stored when the screen is hidden.
class MenuOptionsScreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;

  /// `globalInvoke`: by the pad's Options button, and not from the inventory.
  void Show(bool globalInvoke = false);
  /// For the privacy policy the game stays paused.
  void Hide(bool toShowIngamePrivacyPolicy = false);
  /// Closes the screen in play: back into the inventory when it was opened from there, else back into play.
  void CloseInGame();
  void SetEnable(bool enabled);
  void ReloadTexts();
  void PostponeSaveSettings() { postponeSaveSettings = true; }

  bool IsVisible() const { return isVisible; }
  bool IsGlobalInvoked() const { return optionsGlobalInvoked; }
  bool IsPrivacyPolicyVisible() const { return privacyPolicyObject->IsActiveInHierarchy(); }

  /// The board that the controls lie on.
  Ref<Node> backgroundObject;
  Ref<Node> privacyPolicyObject;
  Ref<Text> headerText;
  Ref<Text> userName;
  Ref<MenuButton> buttonClosePrivacyPolicy;
  Ref<MenuButton> buttonMainMenu;
  Ref<MenuButton> soundVolume;
  Ref<MenuButton> musicVolume;
  Ref<MenuButton> adsTrackingToggle;
  Ref<MenuButton> controlsToggle;
  Ref<MenuButton> menuButtonLanguagesCarousel;
  Ref<MenuButton> buttonPrivacyPolicy;
  Ref<MenuButton> buttonSave;
  Ref<MenuButton> buttonReturnToTown;
  Ref<MenuButton> buttonBackToMenu;
  bool ingameVersion = false;

  bool optionsGlobalInvoked = false;
  bool isVisible = false;
  bool postponeSaveSettings = false;

 private:
  /// Those that show and hide with the screen, unless they refuse.
  std::vector<Ref<MenuButton>> CommonControls() const;
  void SetShown(bool shown);
  void ShowUserName();
  void HoldGame() const;
  void ReleaseGame() const;
};

}  // namespace grubbin
