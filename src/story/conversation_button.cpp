/*
 * Runs one answer button from its fade-in to its fade-out. It starts out hidden and disabled;
 * StartFadeIn clears what the last question left and makes it usable, and the update then counts
 * down the tap cooldown and squashes the icon. A tap that counts only sets a flag, which stays up
 * until ResetClick or the next fade-in.
 */
#include "story/conversation_button.h"

#include "core/globals.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "button";
constexpr float kTapCooldown = 0.2f;

}  // namespace

void ConversationButton::Describe(Fields& fields) {
  IngameButton::Describe(fields);
  fields("squashAmplitude", squashAmplitude);
  fields("squashFrequencyRange", squashFrequencyRange);
}

void ConversationButton::AwakeIngameButton() {
  // Its fades set the colours.
  SetBlockingColorize(true);
  SetIgnoringInputBlocker(true);
  SetUsable(false);
}

void ConversationButton::UpdateIngameButton() {
  if (!IsEnabled() || !IsVisible() || fadingOut_) return;
  cooldownAfterFadeIn_ -= kFrameTime;
  // The value divides, so it acts as a duration: at 3, the progress gains 1 in three seconds. The
  // cosine then brings the squash down to nothing at progress 1, and lets it swell again after
  // that.
  squashProgress_ += kFrameTime / squashFrequency_;
  const float squash = squashAmplitude * std::cos(squashProgress_ * kPi / 2) * std::sin(squashProgress_ * 3 * kPi);
  GetNode().SetLocalScale({1 + squash, 1 - squash});
}

void ConversationButton::OnClick() {
  // A tap in the first 0.2 seconds is dropped, not kept for later. One during the fade-out can
  // still be noted, since the button stays usable until that ends.
  if (cooldownAfterFadeIn_ < 0 && IsEnabled() && IsVisible()) clicked = true;
}

// The answers stand in the world, under the cloud that holds them. A window narrower than the interface draws the
// world larger than the interface, where a touch is read, and the cloud at the interface's size.
bool ConversationButton::IsTouchInRadius() {
  const Ref<Node> cloud = GetNode().Parent();
  const float scale = cloud ? cloud->Scale().y : 1;
  return Distance(WorldPointUnder(TakeTouchPoint()), GetNode().Position()) < radius * scale;
}

void ConversationButton::SetDefaultColors(Color iconColor, Color textColor) {
  spriteRendererIcon->color = iconColor;
  additionalText->color = textColor;
  SetCurrentColorAsDefault();
}

void ConversationButton::StartFadeIn(float seconds, float cloudOffset) {
  clicked = false;
  fadingOut_ = false;
  cooldownAfterFadeIn_ = kTapCooldown;
  squashFrequency_ = Globals::RandomFromTheRange(squashFrequencyRange);
  GetNode().SetLocalPosition({cloudOffset, GetNode().LocalPosition().y});
  GetNode().SetLocalScale(1);
  SetUsable(true);
  // A fade-out left running would end in SetUsable(false) and hide the button again.
  fade_.Stop();
  fade_ = Start(Tween(seconds, [this](float p) { SetAlpha(p); }));
}

void ConversationButton::StartFadeOut(float seconds, float scaleUp) {
  fadingOut_ = true;
  fade_.Stop();
  fade_ = Start(FadeOutSequence(seconds, scaleUp));
}

Sequence ConversationButton::FadeOutSequence(float seconds, float scaleUp) {
  co_await Tween(seconds, [this, scaleUp](float p) {
    SetAlpha(1 - p);
    GetNode().SetLocalScale(Lerp(1.0f, scaleUp, std::sin(p * kPi / 2)));
  });
  // Comes after the tween, because hiding the button at once would leave no fade to see.
  SetUsable(false);
}

void ConversationButton::SetAlpha(float alpha) {
  spriteRendererIcon->color.a = alpha;
  additionalText->color.a = alpha;
}

void ConversationButton::SetUsable(bool usable) {
  SetDisabledBy(kToken, !usable);
  SetHiddenBy(kToken, !usable);
}

}  // namespace grubbin
