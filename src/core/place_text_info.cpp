/*
 * Shows a text in front of the main camera for a while. One sequence does it all: it waits until
 * play is free, fades in, holds, fades out and destroys the node. The alpha in color is both what
 * the renderers show and how far the fade in has come.
 */
#include "core/place_text_info.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/fade_manager.h"
#include "interface/ingame_interface.h"
#include "story/conversation_manager.h"
#include "story/quest_subscreen.h"

namespace grubbin {
namespace {

constexpr float kFirstWait = 2;

bool IsPlayFree() {
  // Reads several singletons directly, so they must exist by the time the banner has waited its
  // first seconds.
  return *ConversationManager::endOfConversation && !FadeManager::Instance()->IsFadeInProgress() &&
         !IngameInterface::Instance()->questSubscreen->IsVisible() && Player::Instance()->IsInputEnabled();
}

}  // namespace

void PlaceTextInfo::Describe(Fields& fields) {
  fields("text", text);
  fields("fadeInTime", fadeInTime);
  fields("fadeOutTime", fadeOutTime);
  fields("fadeOutTimeInterrupted", fadeOutTimeInterrupted);
  fields("showTime", showTime);
  fields("color", color);
}

void PlaceTextInfo::OnCreated() {
  GetNode().SetParent(&Camera::Main()->GetNode());
  GetNode().SetLocalPosition3({0, 0, 2});
  // Gathered once, so a renderer added later would not fade with the rest.
  renderers_ = GetNode().GetComponentsInChildren<Renderer>();
  SetAlpha(color.a);
}

void PlaceTextInfo::SetAlpha(float alpha) {
  color.a = alpha;
  for (const Ref<Renderer>& renderer : renderers_) renderer->color = color;
}

Sequence PlaceTextInfo::BannerSequence() {
  GetNode().Find<Text>("Text")->text = text;
  co_await Seconds(kFirstWait);
  co_await NextFrame();
  co_await Until(IsPlayFree);
  // A talk, a card or a screen that starts meanwhile needs the view, so the banner makes way for it.
  const auto stillWanted = [] { return IsPlayFree() && !PlayerUserInterface::Instance()->IsInMove(); };
  float shown = 0;
  // If play stops being free here, the hold below is skipped in the same step and shown stays 0,
  // which selects the interrupted fade time.
  while (color.a < 1 && IsPlayFree()) {
    SetAlpha(StepProgress(color.a, fadeInTime));
    co_await NextFrame();
  }
  while (shown < 1 && stillWanted()) {
    shown = StepProgress(shown, showTime);
    co_await NextFrame();
  }
  // Starts from the alpha reached: cut off at 0.4, the banner is at 0.2 halfway out, with no jump
  // to full.
  const float from = color.a;
  co_await Tween(shown < 1 ? fadeOutTimeInterrupted : fadeOutTime,
                 [this, from](float progress) { SetAlpha(from * (1 - progress)); });
  GetNode().Destroy();
}

}  // namespace grubbin
