/*
 * Moves the pad's focus between menu buttons and clicks the one that has it. Each switcher updates
 * itself, but the focus, the changed_ flag and the remembered button of each screen are shared by
 * all. A frame goes through shortcuts first, then the release of changed_, and only then the part
 * for the button with the focus: its arrows, A and the stick. While changed_ is set, further
 * shortcuts, clicks and moves wait for the pad to come to rest.
 */
#include "front_end/menu_button_switcher.h"

#include "core/input_manager.h"
#include "economy/shop_screen_extension.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "front_end/menu_button.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr float kRestingPush = 0.1f;
// Between 0.1 and 0.75 nothing moves and nothing is released, so a stick trembling near one limit
// does not move the focus again and again.
constexpr float kMovingPush = 0.75f;
constexpr float kShopScroll = 4;

constexpr int kArrowOrder = 11500;
constexpr float kArrowGap = 0.5f;
constexpr float kPopInTime = 0.5f;
// When the timer reaches 0.5 the angle is 0.6 pi, whose sine is 0.95. The sine peaks at 1 shortly
// before, so the arrow overshoots a little and settles.
constexpr float kPopInSpeed = 1.2f * kPi;
constexpr float kSmallestArrow = 0.1f;
constexpr float kPulseSize = 0.1f;
constexpr float kPulseSpeed = 5;

bool IsLive(Ref<MenuButtonSwitcher> node) {
  return node && node->myMenuButton->IsVisible() && node->myMenuButton->IsEnabled();
}

}  // namespace

Ref<MenuButtonSwitcher> MenuButtonSwitcher::Of(const MenuButton& button) {
  return button.GetNode().GetComponent<MenuButtonSwitcher>();
}

void MenuButtonSwitcher::Describe(Fields& fields) {
  fields("myMenuButton", myMenuButton);
  fields("screenId", screenId);
  fields("menuButtonOnLeft", menuButtonOnLeft);
  fields("menuButtonOnRight", menuButtonOnRight);
  fields("menuButtonOnTop", menuButtonOnTop);
  fields("menuButtonOnBottom", menuButtonOnBottom);
  fields("menuButtonAlternative", menuButtonAlternative);
  fields("padShortcutButton", padShortcutButton);
  fields("alternativePadShortcutButton", alternativePadShortcutButton);
  fields("shopScreenExtension", shopScreenExtension);
  fields("clickOnSelection", clickOnSelection);
  fields("canSelectDisabled", canSelectDisabled);
  fields("selectionSprite", selectionSprite);
  fields("onlyLeftSelection", onlyLeftSelection);
  fields("oneSelectionByTheReason", oneSelectionByTheReason);
}

void MenuButtonSwitcher::OnLoaded(std::string_view) {
  if (!myMenuButton) myMenuButton = GetNode().GetComponent<MenuButton>();
}

void MenuButtonSwitcher::OnCreated() { CreateSelectionSpriteRenderers(); }

void MenuButtonSwitcher::Update() {
  if (!myMenuButton->CanMenuButtonPadShortcutBeUsed(canSelectDisabled) || IsRewardShowing() || IsDiscoveryShowing()) {
    HideSelection();
    return;
  }
  if (!IsLive(this) || (!*changed_ && ShortcutUsed())) return;

  const auto input = InputManager::Instance();
  const Vec2 push = input->GetAnalogLeftStick(true) + input->GetDPADVector();
  // Done by every live switcher and not just the focused one, since the focus may be on none or on
  // a button that is not live.
  if (Length(push) < kRestingPush && !input->GetAButton()) *changed_ = false;
  if (*selectedMenuButton != this) {
    HideSelection();
    return;
  }

  // Ahead of the test of changed_, so that the arrows keep moving while a push is held.
  PulseArrow(leftArrow_);
  if (!onlyLeftSelection) PulseArrow(rightArrow_);
  if (*changed_) return;
  if (input->GetAButton()) {
    *changed_ = true;
    Start(myMenuButton->OnClickUp());
  } else {
    MoveFocus(push);
  }
}

void MenuButtonSwitcher::MoveFocus(Vec2 push) {
  if (push.x < -kMovingPush && TryMoveTo(menuButtonOnLeft) && shopScreenExtension) {
    shopScreenExtension->UpdateOffset(kShopScroll, true);
  }
  if (push.x > kMovingPush && TryMoveTo(menuButtonOnRight) && shopScreenExtension) {
    shopScreenExtension->UpdateOffset(-kShopScroll, true);
  }
  // A diagonal push can pass two tests: with (0.8, 0.8) the top neighbour is set after the right
  // one and keeps the focus, if both can be used.
  if (push.y > kMovingPush) TryMoveTo(menuButtonOnTop);
  if (push.y < -kMovingPush) TryMoveTo(menuButtonOnBottom);

  if (!*changed_) return;
  HideSelection();
  // TryMoveTo accepts a disabled neighbour when canSelectDisabled is set; this passes the focus on
  // from there.
  if (menuButtonAlternative && !IsLive(*selectedMenuButton)) SetNewSelection(menuButtonAlternative);
}

bool MenuButtonSwitcher::TryMoveTo(Ref<MenuButtonSwitcher> neighbour) {
  if (!neighbour || !neighbour->myMenuButton->CanMenuButtonPadShortcutBeUsed(canSelectDisabled)) return false;
  *changed_ = true;
  SetNewSelection(neighbour);
  return true;
}

void MenuButtonSwitcher::SetFirstSelection(std::string_view scrId) {
  // The focus is set directly, so no OnClick runs and nothing is remembered.
  const auto remembered = buttonsSelectedOnScreen_->Get(scrId);
  *selectedMenuButton = IsLive(remembered) ? remembered : this;
}

void MenuButtonSwitcher::SetNewSelection(Ref<MenuButtonSwitcher> mbs) {
  *selectedMenuButton = mbs;
  if (clickOnSelection && mbs) mbs->myMenuButton->OnClick();
  // Filed under the screen of the button that is left, not that of mbs.
  if (!screenId.empty()) (*buttonsSelectedOnScreen_)[screenId] = mbs;
}

bool MenuButtonSwitcher::ShortcutUsed() {
  const auto input = InputManager::Instance();
  if (!input->CheckShortcutButtonFromString(padShortcutButton) &&
      !input->CheckShortcutButtonFromString(alternativePadShortcutButton)) {
    return false;
  }
  *changed_ = true;
  Start(myMenuButton->OnClickUp());
  // The next live switcher clears changed_ if the stick and A are at rest, so the flag alone would
  // not stop the same press from being used again in this frame.
  input->ResetInputData();
  return true;
}

void MenuButtonSwitcher::CreateSelectionSpriteRenderers() {
  if (!oneSelectionByTheReason && !menuButtonOnLeft && !menuButtonOnRight && !menuButtonOnTop && !menuButtonOnBottom) {
    return;
  }
  if (!leftArrow_) leftArrow_ = CreateArrow(true);
  if (!rightArrow_) rightArrow_ = CreateArrow(false);
}

Ref<Node> MenuButtonSwitcher::CreateArrow(bool left) {
  const std::string name = left ? "PadSelection1" : "PadSelection2";
  Ref<Node> arrow = GetNode().Find(name);
  if (!arrow) {
    arrow = Node::Create(name, &GetNode());
    if (myMenuButton->myCollider) {
      const Rect area = myMenuButton->myCollider->Bounds();
      // A collider from x = 2 to 6 puts the arrows at 1.5 and 6.5.
      arrow->SetPosition({left ? area.min.x - kArrowGap : area.max.x + kArrowGap, area.Centre().y});
    }
  }
  arrow->SetActive(false);
  arrow->SetLayer(kInterfaceLayer);
  arrow->SetLocalRotation(left ? 90 : -90);

  const auto renderer = arrow->AddComponent<SpriteRenderer>();
  renderer->sprite = selectionSprite;
  renderer->sortingLayer = SortingLayer::Interface;
  renderer->sortingOrder = kArrowOrder;
  return arrow;
}

void MenuButtonSwitcher::PulseArrow(Ref<Node> arrow) {
  if (!arrow) return;
  selectedTimer_ += kFrameTime;
  const float popIn = std::sin(std::min(selectedTimer_, kPopInTime) * kPopInSpeed) + kSmallestArrow;
  arrow->SetActive(true);
  arrow->SetLocalScale(popIn + kPulseSize * std::sin(kPulseSpeed * Time::Now()));
}

void MenuButtonSwitcher::HideSelection() {
  // Makes the arrows pop in afresh at the next focus.
  selectedTimer_ = 0;
  for (const auto& arrow : {leftArrow_, rightArrow_}) {
    if (arrow) arrow->SetActive(false);
  }
}

}  // namespace grubbin
