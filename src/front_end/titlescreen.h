#pragma once

#include "core/singleton_behaviour.h"
#include "engine/base/curve.h"

namespace grubbin {

class AnimationFramework;
class AudioSource;
class Camera;
class MenuAdventuresScreen;
class MenuButton;
class MenuCreditsScreen;
class MenuOptionsScreen;
class MenuSlotsScreen;
class Text;

/// Runs the scene "menu": asks once for consent, shows the artwork, and at a tap slides down to the main menu. It owns
/// the screens that the menu opens.
class Titlescreen : public SingletonBehaviour<Titlescreen> {
 public:
  /// The template of the artwork, which the first load of the slot headers places under the title.
  static constexpr std::string_view kArtwork = "Titlescreens/Chapter1";

  /// The sound of every menu button, which is silent where there is no title.
  static void PlayClick();

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override;
  void Update() override;

  void SetGDPRAccepted(bool withSave);
  void StartGDPRPopup();
  void SetVisibleMainMenu(bool visible);
  /// Hides the main menu and puts one of the screens in its place, to be shown by the caller.
  void MakeRoomFor(Component& screen);
  void HideScreens();
  void ReloadTexts();
  bool IsStartCompleted() const { return startCompleted; }
  static void DeleteGameplayProgress();

  Ref<Node> popupGDPRObject;
  Ref<Node> popupInternetObject;
  /// The policy's text, and the consent popup's own content, which makes way for it.
  Ref<Node> privacyPolicyObject;
  Ref<Node> privacyPolicyMeshObject;
  Ref<MenuButton> menuButtonClosePrivacyPolicy;
  Ref<MenuButton> menuButtonStartButton;
  Ref<MenuButton> menuButtonAdventures;
  Ref<MenuButton> menuButtonCredits;
  Ref<MenuButton> menuButtonOptions;
  Ref<MenuButton> menuButtonOtherGames;
  Ref<MenuButton> buttonReturnToTitlescreen;
  /// A second way to the options, which appears with the main menu.
  Ref<MenuButton> menuOptionsButton;
  Ref<Text> tapToPlayText;
  Ref<Text> versionText;
  Ref<Camera> myCamera;
  Curve offsetCurve;
  float offsetTime = 1;
  Ref<AudioSource> clickAudioSource;
  Ref<MenuOptionsScreen> optionsScreenTemplate;
  Ref<MenuSlotsScreen> slotsScreenTemplate;
  Ref<MenuCreditsScreen> creditsScreenTemplate;
  Ref<MenuAdventuresScreen> adventuresScreenTemplate;
  /// Where every screen opens.
  Ref<Node> optionsScreenHelper;

  /// The artwork's driver.
  Ref<AnimationFramework> animationFramework;
  Ref<MenuOptionsScreen> optionsScreenInstance;
  Ref<MenuSlotsScreen> slotsScreenInstance;
  Ref<MenuCreditsScreen> creditsScreenInstance;
  Ref<MenuAdventuresScreen> adventuresScreenInstance;
  bool startInProgress = false;
  /// The slide has ended and the main menu is up.
  bool startCompleted = false;

 private:
  /// Shows or hides the main menu's buttons and the version, without choosing one for the pad.
  void ShowMainMenu(bool shown);
  void OpenFade();
  Sequence AnimationSequence();
  Sequence StartMusicAfterFirstFrame();
  Sequence StartSequence();

  float startTime_ = 0;
};

}  // namespace grubbin
