/*
 * Calls back all of the hero's poops on a click, with a short cooldown between clicks; the
 * per-frame update runs that cooldown down and keeps the button next to the last one in the poops
 * panel.
 */
#include "interface/ingame_button_cancel_attack.h"

#include "core/cursor_touch.h"
#include "engine/base/time.h"
#include "hero/player.h"
#include "interface/ingame_poops_panel.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

const Vec2 kOffsetFromPanel{1.85f, -0.1f};
constexpr float kCooldown = 0.6f;
constexpr float kSwellTime = 0.2f;
constexpr float kSwell = 0.25f;

}  // namespace

void IngameButtonCancelAttack::UpdateIngameButton() {
  cooldownTimer -= kFrameTime;
  SetDisabledBy("cantuse", HeroPoops().empty());
  UpdatePosition();
}

void IngameButtonCancelAttack::UpdatePosition() {
  const auto& buttons = IngamePoopsPanel::Instance()->poopButtonsList;
  SetHiddenBy("no_poop_buttons", buttons.empty());
  // The emptiness test also guards back(), which must not be called on an empty list.
  if (!buttons.empty()) GetNode().SetPosition(buttons.back()->GetNode().Position() + kOffsetFromPanel);
}

void IngameButtonCancelAttack::OnClick() {
  // The timer has no floor and must fall below zero, so its starting value of 0 refuses clicks
  // until the first update.
  if (cooldownTimer >= 0 || !IsVisible() || !IsEnabled() || IsPopupOpen()) return;
  cooldownTimer = kCooldown;
  Player::Instance()->StartFartParticles(true);
  for (const auto& poop : HeroPoops()) poop->CancelAttack(true, false);
  CursorTouch::Instance()->ForceHideCursor();
  Start(ClickAnimationSequence());
}

Sequence IngameButtonCancelAttack::ClickAnimationSequence() {
  // The sine is 0 at both ends and 1 halfway, so the scale goes from 1 to 1.25 and back.
  co_await Tween(kSwellTime, [this](float p) { GetNode().SetLocalScale(1 + kSwell * std::sin(kPi * p)); });
  GetNode().SetLocalScale(1);
}

}  // namespace grubbin
