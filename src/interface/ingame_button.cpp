/*
 * Drives a round button once per frame: the click mark is cleared, the derived kind updates
 * itself, and a button that counts as visible is then coloured and tested for presses. A click is
 * a press that began within the radius and was released, or a pad shortcut; a disabled button
 * shakes instead. Two token lists decide whether it is visible and enabled, while `isVisible`
 * separately records whether its pictures are on. Hide and Show keep the pictures in step with the
 * tokens. The rest draws attention to a button, with spark trails and a pointing hand.
 */
#include "interface/ingame_button.h"

#include "core/globals.h"
#include "core/input_manager.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/interface_attach_to.h"
#include "interface/pad_shortcut_icon.h"
#include "interface/play_state.h"
#include "interface/screen_effects.h"
#include "story/conversation_manager.h"

namespace grubbin {
namespace {

/// A button that holds it still counts as visible, and cannot be shown.
constexpr std::string_view kHideOnConsoles = "hideonconsoles";

// The trail covers only the stretch from 20% to 80% of the way, which leaves both ends free of
// sparks.
constexpr float kTrailStart = 0.2f;
constexpr float kTrailEnd = 0.8f;
constexpr float kTrailSpeed = 5.5f;
constexpr float kTrailRadius = 0.5f;
constexpr float kFirstTrailDelay = 1;
constexpr float kTrailPause = 2.5f;

void Paint(Ref<Renderer> part, Color color) {
  if (part) part->color = color;
}

// Both ends are asked for again in each frame, so the trail follows a moving hero or camera.
// Distance over speed is the time for the whole way: 11 units at 5.5 take 2 seconds, of which the
// drawn 60% fills about 1.2.
Sequence TrailSequence(std::function<Vec2()> start, std::function<Vec2()> target) {
  for (float progress = kTrailStart; progress < kTrailEnd;) {
    progress = StepProgress(progress, Distance(start(), target()) / kTrailSpeed);
    SparkAround(Lerp(start(), target(), progress), kTrailRadius);
    co_await NextFrame();
  }
}

// The sparks are drawn by the interface, so a trail from the hero starts over him.
Vec2 OverHero() {
  const auto hero = Player::DoesInstanceExist();
  return hero ? InterfacePointOver(hero->GetPosition()) : MainCameraPosition();
}

// Each token is followed by a comma, the last one too: "a" and "b" give "a,b,".
std::string Listed(const TokenList& tokens) {
  std::string text;
  for (const std::string& token : tokens.Tokens()) text += token + ",";
  return text;
}

}  // namespace

void IngameButton::Describe(Fields& fields) {
  fields("radius", radius);
  fields("spriteRendererIcon", spriteRendererIcon);
  fields("spriteRendererBackground", spriteRendererBackground);
  fields("spriteRendererFrame", spriteRendererFrame);
  fields("colorDisable", colorDisable);
  fields("colorFrameDisable", colorFrameDisable);
  fields("colorIconDisable", colorIconDisable);
  fields("colorTextDisable", colorTextDisable);
  fields("attachToScript", attachToScript);
  fields("additionalText", additionalText);
  fields("textBackgroundSpriteRenderer", textBackgroundSpriteRenderer);
  fields("frameColorizingSeparately", frameColorizingSeparately);
  fields("padShortcutIcon", padShortcutIcon);
  fields("padShortcutButton", padShortcutButton);
  fields("alternativePadShortcutButton", alternativePadShortcutButton);
}

// The default colours are read before the derived kind sets itself up, so a tint that it applies
// there does not become the enabled look.
void IngameButton::OnCreated() {
  SetCurrentColorAsDefault();
  AwakeIngameButton();
}

void IngameButton::Update() {
  // Cleared every frame, not only on the enabled path: true only in the frame of the click, or a hint that waits for
  // it would see a click long past once the button is disabled or hidden.
  buttonInvokedOnClickAction = false;
  // Comes before the tests below, so tokens that the derived kind adds or removes here already
  // count in this frame.
  UpdateIngameButton();
  if (!IsVisible()) return;
  if (!blockColorize) UpdateButtonsColors(IsEnabled());
  if (IsEnabled()) {
    HandleEnabledPress();
  } else {
    HandleDisabledPress();
  }
}

void IngameButton::HandleEnabledPress() {
  const auto input = InputManager::DoesInstanceExist();
  if (!input) return;
  if (input->GetClick()) touchPosition = GetTouchPos();
  // Only the start of a press is tested against the radius. After that the mark alone counts, so
  // the pointer may slide off before it is released.
  if (input->GetClickDown() && IsTouchInRadius()) buttonClicked = true;
  if (ShortcutUsed(false) || (buttonClicked && input->GetClickUp())) {
    buttonInvokedOnClickAction = true;
    OnClick();
    input->ResetInputData();
  }
  // Must stay after the click test: in the frame of the release the button is no longer held, and
  // a mark dropped earlier would never lead to a click.
  if (!input->GetClick()) buttonClicked = false;
}

void IngameButton::HandleDisabledPress() {
  // Forgets a press that began while the button was enabled, so that its release cannot click
  // after the button is enabled again.
  buttonClicked = false;
  const auto input = InputManager::DoesInstanceExist();
  if (!input) return;
  // Passing true skips the test for being enabled, which would always fail here. A shortcut only
  // shakes the button; the sound and OnClickDisabled are kept for the pointer.
  if (ShortcutUsed(true)) return Shake();
  if (!input->GetClick() || IsPopupOpen()) return;
  touchPosition = GetTouchPos();
  if (!input->GetClickDown() || !IsTouchInRadius()) return;
  Shake();
  PlayInterfaceSound("click_disabled");
  OnClickDisabled();
}

void IngameButton::OnClick() { LogInfo("OnClick! to override"); }

Vec2 IngameButton::GetTouchPos() {
  const Vec2 click = InputManager::Instance()->GetClickPosition();
  const auto cameras = CameraManager::DoesInstanceExist();
  return cameras && cameras->interfaceCamera ? click - cameras->interfaceCamera->GetNode().Position() : click;
}

// The stored position is relative to the camera and changes only while the pointer is held. Adding
// the main camera's position on each call keeps a past touch at the same spot of the screen when
// the camera moves.
Vec2 IngameButton::TakeTouchPoint() {
  if (InputManager::Instance()->GetClick()) touchPosition = GetTouchPos();
  touchFrameId = Time::Frame();
  return touchPosition + MainCameraPosition();
}

bool IngameButton::IsTouchInRadius() { return Distance(TakeTouchPoint(), GetNode().Position()) < radius; }

// Shortcuts are ignored during a conversation, and `ignoreEnabled` lets a disabled button notice
// that its shortcut was used.
bool IngameButton::ShortcutUsed(bool ignoreEnabled) const {
  if (!InputManager::IsPad() || !ConversationManager::IsEndOfConversation()) return false;
  if (!ignoreEnabled && !IsEnabled()) return false;
  const auto input = InputManager::Instance();
  return input->CheckShortcutButtonFromString(padShortcutButton) ||
         input->CheckShortcutButtonFromString(alternativePadShortcutButton);
}

bool IngameButton::IsVisible() const { return visibleBlockers.IsEmpty() || visibleBlockers.Has(kHideOnConsoles); }

// The token is recorded even when the pictures are already off, because Show waits for all tokens
// to go. An empty blocker turns the pictures off but leaves the list as it was, so IsVisible does
// not change.
bool IngameButton::Hide(std::string_view blocker) {
  if (!blocker.empty()) {
    visibleBlockers.Add(blocker);
    if (!isVisible) return false;
  }
  SwitchRenderers(false);
  return true;
}

// The pictures return only with the last token: if "a" and "b" hide the button, Show("a") returns
// false, and Show("b") then switches them on and pulses. An empty blocker skips that wait and
// pulses even if the pictures were on.
bool IngameButton::Show(std::string_view blocker) {
  if (visibleBlockers.Has(kHideOnConsoles)) return false;
  if (blocker.empty()) {
    visibleBlockers.Clear();
  } else {
    visibleBlockers.Remove(blocker);
    if (isVisible || !visibleBlockers.IsEmpty()) return false;
  }
  SwitchRenderers(true);
  Pulse();
  return true;
}

void IngameButton::SwitchRenderers(bool on) {
  for (const auto& part :
       {spriteRendererIcon, spriteRendererBackground, spriteRendererFrame, textBackgroundSpriteRenderer}) {
    if (part) part->SetEnabled(on);
  }
  if (additionalText) additionalText->GetNode().SetActive(on);
  if (padShortcutIcon) padShortcutIcon->OnVisibleChange(on);
  isVisible = on;
}

void IngameButton::AddEnableBlocker(std::string_view token) {
  // Tested before the token is added, so the icon is told only when the button goes from enabled
  // to disabled, not for each further token.
  if (IsEnabled() && padShortcutIcon) padShortcutIcon->OnEnableChange(false);
  enableBlockers.Add(token);
}

void IngameButton::RemoveEnableBlocker(std::string_view token) {
  // The update runs only for a token that was there: a kind's update lifts its own tokens through this very call, and
  // would otherwise call itself for ever.
  if (enableBlockers.Remove(token)) {
    UpdateIngameButton();
    // The kind may have a reason of its own to stay disabled, and then there is nothing to announce.
    if (IsEnabled()) Pulse();
  }
  // Asked again here because the update above may have added a token of its own.
  if (IsEnabled() && padShortcutIcon) padShortcutIcon->OnEnableChange(true);
}

void IngameButton::SetDisabledBy(std::string_view token, bool disabled) {
  if (disabled) {
    AddEnableBlocker(token);
  } else {
    RemoveEnableBlocker(token);
  }
}

void IngameButton::SetHiddenBy(std::string_view token, bool hidden) {
  if (hidden) {
    Hide(token);
  } else if (!IsVisible()) {
    Show(token);
  }
}

void IngameButton::UpdateButtonsColors(bool enabled) {
  Paint(spriteRendererIcon, enabled ? defaultButtonColor : colorIconDisable);
  Paint(spriteRendererBackground, enabled ? defaultButtonColor : colorDisable);
  if (!frameColorizingSeparately) Paint(spriteRendererFrame, enabled ? defaultButtonColor : colorFrameDisable);
  Paint(additionalText, enabled ? defaultAdditionalTextColor : colorTextDisable);
}

void IngameButton::SetSprite(const Sprite& sprite) {
  if (spriteRendererIcon) spriteRendererIcon->sprite = sprite;
}

void IngameButton::SetAdditionalText(std::string_view text) {
  // Callers may pass the same text in each frame; the plate is then not measured again.
  if (!additionalText || additionalText->text == text) return;
  additionalText->text = text;
  if (!textBackgroundSpriteRenderer) return;
  Node& plate = textBackgroundSpriteRenderer->GetNode();
  if (text.empty()) {
    // Scaled to nothing rather than disabled, since SwitchRenderers enables the plate whenever the
    // button is shown, and an empty one would then appear.
    plate.SetLocalScale(0);
  } else {
    Globals::ResizeBackgroundUnderText(*additionalText, plate);
  }
}

// One colour, from the icon or else from the background, serves as the enabled colour of icon,
// background and frame alike. Calling this while the button wears its disabled colours would make
// those the default.
void IngameButton::SetCurrentColorAsDefault() {
  if (const auto main = spriteRendererIcon ? spriteRendererIcon : spriteRendererBackground)
    defaultButtonColor = main->color;
  if (additionalText) defaultAdditionalTextColor = additionalText->color;
}

void IngameButton::Pulse() const {
  if (attachToScript) attachToScript->SizeUpAttachSize();
}

void IngameButton::Shake() const {
  if (attachToScript) attachToScript->ThrillAttachPosition();
}

// The hand's place is worked out anew on each call, so it moves only if the caller repeats this
// from frame to frame, which also hides it as soon as the button is disabled or hidden.
void IngameButton::PointWith(Ref<Node> hand, bool hintRuns, float direction) const {
  if (!hand) return;
  const bool pointing = hintRuns && IsEnabled() && IsVisible();
  hand->SetActive(pointing);
  if (pointing) hand->SetLocalPosition(Globals::GetTutorialHandLocalPosition(direction));
}

// The ends are points of the world, converted in each frame so that the trail stays over them as
// the camera moves. Unless `once` is set, it repeats until the sequence is stopped.
Sequence IngameButton::ShowingButtonWithSparks(Vec2 startPos, Vec2 targetPos, bool once, float delayBefore,
                                               float delayAfter) {
  if (spriteRendererIcon) spriteRendererIcon->progress = 1;
  if (delayBefore > 0) co_await Seconds(delayBefore);
  do {
    co_await TrailSequence([startPos] { return InterfacePointOver(startPos); },
                           [targetPos] { return InterfacePointOver(targetPos); });
    if (delayAfter > 0) co_await Seconds(delayAfter);
  } while (!once);
}

Sequence IngameButton::ShowingButtonWithSparks() {
  if (spriteRendererIcon) spriteRendererIcon->progress = 1;
  co_await Seconds(kFirstTrailDelay);
  while (true) {
    // The button's own position needs no conversion, as the button belongs to the interface, where
    // the sparks are drawn.
    co_await TrailSequence(OverHero, [this] { return GetNode().Position(); });
    co_await Seconds(kTrailPause);
  }
}

std::string IngameButton::DebugLog() const {
  return "enableBlockers:" + Listed(enableBlockers) + "    visibleBlockers:" + Listed(visibleBlockers);
}

}  // namespace grubbin
