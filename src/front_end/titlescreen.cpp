/*
 * Runs the title from its first fade to the standing menu, and owns the options, credits,
 * adventures and slots screens. Nothing starts until a consent choice exists: it opens the fade,
 * the tap text begins to pulse, and a tap is accepted. That tap starts StartSequence, which slides
 * the camera down to the menu. startInProgress is shared by Update, the pulse and the slide, and
 * stops the first two once the third has begun.
 */
#include "front_end/titlescreen.h"

#include "chamber_objects/recipes_manager.h"
#include "core/animation_framework.h"
#include "core/global_settings.h"
#include "core/input_manager.h"
#include "core/music_manager.h"
#include "core/texts_from_csv.h"
#include "core/version_manager.h"
#include "economy/rewarded_ad.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "front_end/menu_adventures_screen.h"
#include "front_end/menu_button.h"
#include "front_end/menu_button_switcher.h"
#include "front_end/menu_credits_screen.h"
#include "front_end/menu_options_screen.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/pad_hint.h"
#include "hero/player.h"
#include "interface/fade_manager.h"
#include "interface/interface_attach_to.h"
#include "saves/save_slots_manager.h"
#include "saves/save_slots_settings.h"
#include "story/quest_manager.h"
#include "world/world.h"
#include "world/world_changer_info.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr float kFadeInTime = 1;
/// Keeps a touch that was meant for the last scene from starting the slide.
constexpr float kDeafTime = 1;
/// In half-heights of the view.
constexpr float kSlideLength = 2.1f;
constexpr float kPulseSpeed = 2;

constexpr std::string_view kMusic = "menu";
constexpr float kMusicFadeInTime = 4;
constexpr float kMusicEntry = 46.3f;

// Asked afresh at each call, so the tap and the pulsing text notice a choice made while they wait.
bool HasConsentChoice() { return GlobalSettings::AdsConsent() != GDPRConsent::Unset; }

}  // namespace

void Titlescreen::PlayClick() {
  // Does nothing without a title, so a caller need not check for one.
  if (const auto title = DoesInstanceExist()) title->clickAudioSource->Play();
}

void Titlescreen::Describe(Fields& fields) {
  fields("popupGDPRObject", popupGDPRObject);
  fields("popupInternetObject", popupInternetObject);
  fields("privacyPolicyObject", privacyPolicyObject);
  fields("privacyPolicyMeshObject", privacyPolicyMeshObject);
  fields("menuButtonClosePrivacyPolicy", menuButtonClosePrivacyPolicy);
  fields("menuButtonStartButton", menuButtonStartButton);
  fields("menuButtonAdventures", menuButtonAdventures);
  fields("menuButtonCredits", menuButtonCredits);
  fields("menuButtonOptions", menuButtonOptions);
  fields("menuButtonOtherGames", menuButtonOtherGames);
  fields("buttonReturnToTitlescreen", buttonReturnToTitlescreen);
  fields("menuOptionsButton", menuOptionsButton);
  fields("tapToPlayText", tapToPlayText);
  fields("versionText", versionText);
  fields("myCamera", myCamera);
  fields("offsetCurve", offsetCurve);
  fields("offsetTime", offsetTime);
  fields("clickAudioSource", clickAudioSource);
  fields("optionsScreenTemplate", optionsScreenTemplate);
  fields("slotsScreenTemplate", slotsScreenTemplate);
  fields("creditsScreenTemplate", creditsScreenTemplate);
  fields("adventuresScreenTemplate", adventuresScreenTemplate);
  fields("optionsScreenHelper", optionsScreenHelper);
}

void Titlescreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  // Comes before the screens are made and before ReloadTexts, which looks its texts up.
  TextsFromCSV::LoadUnlessLoaded();
  popupInternetObject->SetActive(false);
  popupGDPRObject->SetActive(false);
  tapToPlayText->GetNode().SetActive(false);

  optionsScreenInstance = Instantiate(optionsScreenTemplate, &GetNode());
  creditsScreenInstance = Instantiate(creditsScreenTemplate, &GetNode());
  adventuresScreenInstance = Instantiate(adventuresScreenTemplate, &GetNode());
  slotsScreenInstance = Instantiate(slotsScreenTemplate, &GetNode());
  buttonReturnToTitlescreen->SetVisible(false);
  menuOptionsButton->SetVisible(false);
}

void Titlescreen::OnFirstActive() {
  // A window taller than the land shows where the menu waits, below it, before the title slides down to it; and the
  // buttons have shown themselves as they were made.
  ShowMainMenu(false);
  // Must come before StartGDPRPopup, which starts the fade-in at once when the choice is already
  // stored.
  FadeManager::Instance()->SetFullFadeOut();
  SaveSlotsManager::Instance()->FirstLoadHeadersBeforeTitlescreen();
  StartGDPRPopup();
  versionText->text = *VersionManager::version;
  animationFramework->StartAnimation("idle", true);
  ReloadTexts();
  Start(AnimationSequence());
  Start(StartMusicAfterFirstFrame());
  QuestManager::ResetFirstRun();
  SaveSlotsManager::Instance()->UpdateHeaders();
}

// Listens for the one tap that starts the slide. StartSequence sets startInProgress and leaves it
// set, so no second slide can begin from here.
void Titlescreen::Update() {
  if (startInProgress) return;
  const auto input = InputManager::Instance();
  startTime_ += kFrameTime;
  if (startTime_ < kDeafTime) {
    // Wiping the input drops the touch for whoever reads it later in this frame, and not just for
    // this method.
    input->ResetInputData();
  } else if (HasConsentChoice() && input->GetClickDown()) {
    input->ResetInputData();
    Start(StartSequence());
  }
}

// A stored choice opens the fade and is passed on to the ads. Without one the popup is brought to
// the title's place and shown, and the fade waits for the answer.
void Titlescreen::StartGDPRPopup() {
  if (HasConsentChoice()) {
    OpenFade();
    RewardedAd::SetUserConsent(GlobalSettings::AdsConsent() == GDPRConsent::Accept, false);
    return;
  }
  popupGDPRObject->SetPosition(GetNode().Position());
  popupGDPRObject->SetActive(true);
  // The anchor is refreshed after the popup has been moved and switched on, so that it works from
  // the new place.
  if (const auto anchor = menuButtonClosePrivacyPolicy->interfaceAttachTo) anchor->RefreshAttachment(true);
}

void Titlescreen::SetGDPRAccepted(bool withSave) {
  OpenFade();
  RewardedAd::SetUserConsent(true, false);
  // Without withSave nothing is stored here.
  if (withSave) SaveSlotsSettings::SaveSettings("SaveSlotsSettings SetGDPRAccepted");
}

void Titlescreen::OpenFade() {
  // Also reached when the popup was never opened, where this changes nothing.
  popupGDPRObject->SetActive(false);
  FadeManager::Instance()->StartFadeIn(kFadeInTime);
}

void Titlescreen::ShowMainMenu(bool shown) {
  for (const auto& button : {menuButtonStartButton, menuButtonAdventures, menuButtonOptions, menuButtonCredits,
                             buttonReturnToTitlescreen, menuButtonOtherGames}) {
    button->SetVisible(shown);
  }
  versionText->GetNode().SetActive(shown);
}

// Unlike ShowMainMenu, this also gives the selection to the start button. The slide uses the plain
// one until the camera has stopped.
void Titlescreen::SetVisibleMainMenu(bool visible) {
  ShowMainMenu(visible);
  if (visible) MenuButtonSwitcher::Of(*menuButtonStartButton)->SetFirstSelection("titlescreen");
}

// Hides the menu and puts the given screen at the helper's place. It does not show the screen,
// which the caller has to do afterwards.
void Titlescreen::MakeRoomFor(Component& screen) {
  SetVisibleMainMenu(false);
  screen.GetNode().SetPosition(optionsScreenHelper->Position());
}

void Titlescreen::HideScreens() {
  slotsScreenInstance->Hide();
  // Hiding the options also stores settings whose saving was postponed.
  optionsScreenInstance->Hide();
  creditsScreenInstance->Hide();
  adventuresScreenInstance->Hide();
}

void Titlescreen::ReloadTexts() {
  for (const auto& button : {menuButtonStartButton, menuButtonAdventures, menuButtonCredits}) button->ReloadTexts();
  tapToPlayText->text = WithPadHint("pad_button_a", Localised("menu_taptostart"));

  // The stored code may be one that the artwork has never heard of.
  const std::string subtitle = "language_" + ToUpper(GlobalSettings::Language());
  // The code "en" asks for "language_EN". If there is no such animation, the subtitle stays as it
  // was.
  if (animationFramework->GetRenderer()->HasAnimation(subtitle)) animationFramework->StartAnimation(subtitle, true, 1);
}

// Puts the running game's state back to its beginning. The changer info is overwritten in place,
// so the pointer to it stays the same.
void Titlescreen::DeleteGameplayProgress() {
  WorldGenerator::ClearChambersLow();
  *World::chamberChangerInfo = {};
  QuestManager::ClearQuestsInfo();
  RecipesManager::Instance()->ResetRecipesStates();
  Player::ClearInventory(true);
}

Sequence Titlescreen::AnimationSequence() {
  co_await Until(HasConsentChoice);
  tapToPlayText->GetNode().SetActive(true);
  for (float time = kFrameTime; !startInProgress; time += kFrameTime) {
    // The absolute value turns the sine into a pulse without negative alpha: with a speed of 2 it
    // is full at time 0.79 and gone again at 1.57.
    tapToPlayText->color = kWhite.WithAlpha(std::abs(std::sin(kPulseSpeed * time)));
    co_await NextFrame();
  }
  tapToPlayText->SetEnabled(false);
}

Sequence Titlescreen::StartMusicAfterFirstFrame() {
  co_await EndOfFrame();
  const auto music = MusicManager::Instance();
  // Music that is already the menu's plays on from where it is, instead of starting over.
  if (music->GetCurrentMusic() == kMusic) co_return;
  music->PlayMusic(kMusic, kMusicFadeInTime, 0);
  // Seeking earlier would act on the piece that is still current.
  co_await Until([music] { return music->GetCurrentMusic() == kMusic; });
  music->Seek(kMusicEntry);
}

Sequence Titlescreen::StartSequence() {
  // Set before anything is awaited, so the next Update already finds it and the pulsing text
  // stops.
  startInProgress = true;
  // It comes up into view as the title slides down, but is chosen from only once it stands still.
  ShowMainMenu(true);
  // Each step is measured from this fixed place, so the offsets do not add up. With an
  // orthographicSize of 5 and the curve at 1 the camera stands 2.1 * 5 = 10.5 lower, a little more
  // than the view's height of 10.
  const Vec2 start = myCamera->GetNode().Position();
  co_await Tween(offsetTime, [this, start](float p) {
    myCamera->GetNode().SetPosition(start -
                                    Vec2(0, kSlideLength * myCamera->orthographicSize * offsetCurve.Evaluate(p)));
  });
  menuOptionsButton->SetVisible(true);
  SetVisibleMainMenu(true);
  // Set last, when the camera stands still and the menu can be chosen from.
  startCompleted = true;
}

}  // namespace grubbin
