/*
 * Turns the pointer's position and release into clicks on one button and keeps its look in step
 * with its state. Update first asks IsLive, then records the pointer while it is held, and starts
 * OnClickUp when it is lifted over the collider. SetVisible and SetEnabled change flags that
 * IsLive reads. The click latch is shared by all buttons and tied to one scene load.
 */
#include "front_end/menu_button.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/titlescreen.h"
#include "interface/interface_attach_to.h"
#include "interface/pad_shortcut_icon.h"
#include "saves/internet_manager.h"

namespace grubbin {
namespace {

constexpr Vec2 kPressedOffset{0, -0.1f};
constexpr float kDisabledAlpha = 0.5f;

}  // namespace

void MenuButton::Describe(Fields& fields) {
  fields("meshObject", meshObject);
  fields("myCollider", myCollider);
  fields("captionText", captionText);
  fields("interfaceAttachTo", interfaceAttachTo);
  fields("padShortcutIcon", padShortcutIcon);
  fields("textKey", textKey);
  fields("enableOnStart", enableOnStart);
  fields("dropOnTouch", dropOnTouch);
  fields("greyedOnDisabled", greyedOnDisabled);
  fields("canBeClickedDuringNoInternetConnectionPopup", canBeClickedDuringNoInternetConnectionPopup);
}

void MenuButton::OnCreated() {
  // Before the disabled look, which would otherwise become the colour that enabling brings back.
  RememberTextColor();
  if (!enableOnStart) SetEnabled(false);
  RefreshStartPosition();
  SetClickLatch(false);
  OnMenuButtonAwake();
}

void MenuButton::Update() {
  if (!IsLive()) return;
  OnMenuButtonUpdate();

  const auto input = InputManager::Instance();
  // Kept from the last held frame, because the release below is tested against it. Sliding onto
  // the button before lifting therefore counts as a click.
  if (input->GetClick()) touchPosition = input->GetClickPosition();
  clicked = input->GetClick() && IsTouched();
  if (clicked && isEnabled) {
    OnClick();
  } else if (clicked && interfaceAttachTo) {
    interfaceAttachTo->ThrillAttachPosition();
  }
  UpdateDropOnTouch();

  if (input->GetClickUp() && IsTouched()) {
    Titlescreen::PlayClick();
    Start(OnClickUp());
  }
}

bool MenuButton::IsLive() const {
  if (IsClickLatched() || !visible || !isEnabled) return false;
  const auto internet = InternetManager::DoesInstanceExist();
  return canBeClickedDuringNoInternetConnectionPopup || !internet ||
         !internet->IsShowNoInternetConnectionPopupInProgress();
}

bool MenuButton::IsTouched() const { return myCollider && myCollider->Contains(touchPosition); }

void MenuButton::UpdateDropOnTouch() {
  // Written in every live frame, so a button moved by other code springs back unless
  // RefreshStartPosition is called after the move. A start of (2, 1) becomes (2, 0.9) while held.
  if (dropOnTouch) GetNode().SetLocalPosition(startButtonPosition + (clicked ? kPressedOffset : Vec2(0)));
}

bool MenuButton::CanMenuButtonPadShortcutBeUsed(bool canSelectDisabled) {
  return InputManager::IsPad() && visible && (isEnabled || canSelectDisabled);
}

void MenuButton::SetVisible(bool shown) {
  // One that is hidden while it is pressed would otherwise come back a little lower each time.
  if (std::exchange(clicked, false)) UpdateDropOnTouch();
  visible = shown;
  if (!OnMenuButtonVisible(shown)) return;

  if (meshObject) {
    for (const auto& part : meshObject->Children()) part->SetActive(shown);
  }
  if (myCollider) myCollider->GetNode().SetActive(shown);
  if (captionText) captionText->GetNode().SetActive(shown);
  if (shown) {
    RefreshStartPosition();
    ReloadTexts();
  } else {
    // Otherwise the old point could count as a hit when the button comes back.
    touchPosition = Globals::BadVector2;
  }
  if (padShortcutIcon) padShortcutIcon->OnVisibleChange(shown);
}

void MenuButton::SetEnabled(bool enabled) {
  isEnabled = enabled;
  ShowEnabledLook();
  if (!enabled) touchPosition = Globals::BadVector2;
  if (padShortcutIcon) padShortcutIcon->OnEnableChange(enabled);
}

void MenuButton::RememberTextColor() {
  // The exchange runs only when there is a caption, and only its first run copies the colour;
  // later calls may find the disabled one.
  if (captionText && !std::exchange(knowsTextColor_, true)) textColor = captionText->color;
}

void MenuButton::ShowEnabledLook() {
  const float alpha = isEnabled ? 1 : kDisabledAlpha;
  RememberTextColor();
  // Disabled, the caption is black if the button greys and takes alpha 0.5 if it does not;
  // enabled, it has the remembered colour with alpha 1.
  if (captionText) captionText->color = greyedOnDisabled && !isEnabled ? kBlack : textColor.WithAlpha(alpha);

  const Ref<Node> frame = meshObject ? meshObject->Find("Frame") : nullptr;
  if (!frame) return;
  for (const auto& sprite : frame->GetComponentsInChildren<SpriteRenderer>()) {
    if (greyedOnDisabled) {
      sprite->progress = isEnabled ? 1 : 0;
    } else {
      sprite->color.a = alpha;
    }
  }
}

void MenuButton::ReloadTexts() {
  // Without a key the caption keeps the text it has.
  if (captionText && !textKey.empty()) captionText->text = Localised(textKey);
}

// An empty optional equals no number, so without a latch this is false. A latch set at load count
// 3 no longer matches at 4.
bool MenuButton::IsClickLatched() { return *menuButtonClicked_ == Stage::LoadCount(); }

void MenuButton::SetClickLatch(bool latched) {
  *menuButtonClicked_ = latched ? std::optional(Stage::LoadCount()) : std::nullopt;
}

}  // namespace grubbin
