/*
 * Turns clicks, drags and pad triggers in the options menu into changes of GlobalSettings. The
 * marker, the flag and the consent icon are drawn from the stored value and not from the gesture.
 * After a change, each control asks its options screen to postpone a save. The language and
 * control steppers walk through a list of sprites and remember their place in it, while the volume
 * sliders share typeInProgress_, so that one drag moves one slider.
 */
#include "front_end/buttons/setting_buttons.h"

#include "core/global_settings.h"
#include "core/input_manager.h"
#include "economy/rewarded_ad.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "front_end/menu_button_switcher.h"
#include "front_end/titlescreen.h"
#include "saves/fake_prefs.h"

namespace grubbin {
namespace {

constexpr float kTriggerStep = 0.1f;
constexpr float kTriggerRepeatTime = 0.1f;

// Every value other than Accept counts as no consent.
bool HasConsented() { return GlobalSettings::AdsConsent() == GDPRConsent::Accept; }

}  // namespace

void MenuButton_SoundVolume::Describe(Fields& fields) {
  OptionsScreenButton::Describe(fields);
  fields("type", type);
  fields("markSpriteRenderer", markSpriteRenderer);
  fields("volumeCollider", volumeCollider);
  fields("consolesIconsObject", consolesIconsObject);
}

// Runs on showing and on hiding alike, so a slider hidden in mid-drag gives up its lock.
bool MenuButton_SoundVolume::OnMenuButtonVisible(bool) {
  EndDrag();
  PlaceMarker();
  consolesIconsObject->SetActive(false);
  return true;
}

void MenuButton_SoundVolume::OnMenuButtonUpdate() {
  // Any release ends the drag: waiting for one over this slider would leave the other locked.
  if (!InputManager::Instance()->GetClick()) EndDrag();
  const auto focus = *MenuButtonSwitcher::selectedMenuButton;
  consolesIconsObject->SetActive(InputManager::IsPad() && focus && focus->myMenuButton == this);
  if (consolesIconsObject->IsActiveSelf()) UpdatePad();
}

// Works only while the lock is free or held by this slider's own type, so a finger that strays
// over the other slider doesn't move it.
void MenuButton_SoundVolume::OnClick() {
  if (*typeInProgress_ != Type::None && *typeInProgress_ != type) return;
  *typeInProgress_ = type;
  const Rect way = volumeCollider->Bounds();
  // On a way from 2 to 6, a touch at 5 gives (5 - 2) / 4 = 0.75. A touch beyond either end falls
  // outside 0 to 1 and is clamped in SetVolume.
  SetVolume((touchPosition.x - way.min.x) / way.Size().x);
}

// Checks the owner first, since either slider may call this while the other one is being dragged.
void MenuButton_SoundVolume::EndDrag() {
  if (*typeInProgress_ == type) *typeInProgress_ = Type::None;
}

void MenuButton_SoundVolume::UpdatePad() {
  const auto input = InputManager::Instance();
  const float step = input->GetRTButton() ? kTriggerStep : input->GetLTButton() ? -kTriggerStep : 0;
  // The timer also runs down with no trigger held, so a press after a pause steps at once, and
  // holding it steps again whenever kTriggerRepeatTime has run out.
  padButtonTimer_ -= kFrameTime;
  if (step != 0 && padButtonTimer_ < 0) {
    padButtonTimer_ = kTriggerRepeatTime;
    changedByPad_ = true;
    SetVolume(GetVolume() + step);
  }
  // One click, at the new volume, when the trigger is let go.
  if (step == 0 && std::exchange(changedByPad_, false)) Titlescreen::PlayClick();
}

float MenuButton_SoundVolume::GetVolume() const {
  return type == Type::Music ? GlobalSettings::MusicVolume() : GlobalSettings::SoundsVolume();
}

// Drags and trigger steps both end here, and the clamp turns 0.95 + 0.1 into 1.
void MenuButton_SoundVolume::SetVolume(float volume) {
  if (type == Type::Music) GlobalSettings::SetMusicVolume(Clamp01(volume));
  if (type == Type::Sound) GlobalSettings::SetSoundsVolume(Clamp01(volume));
  PlaceMarker();
  // The pad's steps too, or a volume set with the triggers alone would be gone at the next start.
  myOptionsScreen->PostponeSaveSettings();
}

void MenuButton_SoundVolume::PlaceMarker() {
  if (type == Type::None) return;
  const Rect way = volumeCollider->Bounds();
  Node& marker = markSpriteRenderer->GetNode();
  marker.SetPosition({Lerp(way.min.x, way.max.x, GetVolume()), marker.Position().y});
}

std::vector<Ref<SpriteRenderer>> MenuButton_LanguagesCarousel::Flags() const {
  return GetNode().Find("Mesh")->GetComponentsInChildren<SpriteRenderer>();
}

bool MenuButton_LanguagesCarousel::OnMenuButtonVisible(bool shown) {
  UpdateState(!shown);
  return true;
}

// Without a matching flag none is shown, and currentIdx_ keeps its last value. The language is
// raised to upper case to match the node names, so "en" finds "EN".
void MenuButton_LanguagesCarousel::UpdateState(bool hideAll) {
  const auto flags = Flags();
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const bool chosen = !hideAll && flags[i]->Name() == ToUpper(GlobalSettings::Language());
    flags[i]->SetEnabled(chosen);
    if (chosen) currentIdx_ = i;
  }
}

Sequence MenuButton_LanguagesCarousel::OnClickUp() {
  const auto flags = Flags();
  // The remainder below needs at least one flag to divide by.
  if (flags.empty()) co_return;
  // Wraps after the last flag: with three of them, index 2 leads to (2 + 1) % 3 = 0.
  GlobalSettings::SetLanguage(ToLower(flags[(currentIdx_ + 1) % flags.size()]->Name()));
  myOptionsScreen->ReloadTexts();
  myOptionsScreen->PostponeSaveSettings();
  UpdateState(false);
}

void MenuButton_Controls::Describe(Fields& fields) {
  OptionsScreenButton::Describe(fields);
  fields("controlsSpriteRenderersAll", controlsSpriteRenderersAll);
}

// Filters a copy by node name, which keeps the order but can shift the positions.
std::vector<Ref<SpriteRenderer>> MenuButton_Controls::ControlsSpriteRenderersForPlatform() const {
  std::vector<Ref<SpriteRenderer>> offered = controlsSpriteRenderersAll;
  std::erase_if(offered, [](const auto& icon) { return !InputManager::DoInputTypeExist(icon->Name()); });
  return offered;
}

bool MenuButton_Controls::OnMenuButtonVisible(bool shown) {
  // The whole list goes dark here, because UpdatecontrolsState touches only the icons on offer.
  for (const auto& icon : controlsSpriteRenderersAll) icon->SetEnabled(false);
  if (shown) {
    selectedIdx_ = static_cast<std::size_t>(GlobalSettings::ControlsType());
    UpdatecontrolsState();
  }
  return true;
}

void MenuButton_Controls::UpdatecontrolsState() {
  const auto offered = ControlsSpriteRenderersForPlatform();
  if (offered.empty()) return;
  // A click may have stepped past the last icon, which leads back to the first.
  if (selectedIdx_ >= offered.size()) selectedIdx_ = 0;
  for (const auto& icon : offered) icon->SetEnabled(icon == offered[selectedIdx_]);
  // The input type is the position in the full list. If the second of three icons isn't on offer,
  // the third has index 1 among the offered ones but yields type 2.
  InputManager::Instance()->inputType =
      static_cast<InputType>(IndexOf(controlsSpriteRenderersAll, offered[selectedIdx_]));
}

Sequence MenuButton_Controls::OnClickUp() {
  ++selectedIdx_;
  UpdatecontrolsState();
  // Taken from inputType, which UpdatecontrolsState has just set, and not from selectedIdx_, which
  // counts only the offered icons.
  GlobalSettings::SetControlsType(InputManager::Instance()->inputType);
  myOptionsScreen->PostponeSaveSettings();
  co_return;
}

void MenuButton_AdsTrackingToggle::Describe(Fields& fields) {
  OptionsScreenButton::Describe(fields);
  fields("toggleOffSpriteRendererIcon", toggleOffSpriteRendererIcon);
}

void MenuButton_AdsTrackingToggle::OnMenuButtonUpdate() { toggleOffSpriteRendererIcon->SetEnabled(!HasConsented()); }

Sequence MenuButton_AdsTrackingToggle::OnClickUp() {
  RewardedAd::SetUserConsent(!HasConsented(), true);
  FakePrefs::Save();
  // Only a settings save writes the choice into its record; without one it would not outlast the run.
  myOptionsScreen->PostponeSaveSettings();
  // Redraws the icon at once, without waiting for the next update.
  OnMenuButtonUpdate();
  co_return;
}

}  // namespace grubbin
