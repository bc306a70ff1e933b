#include "core/message_text_info.h"

#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"

namespace grubbin {
namespace {

constexpr float kFadeInTime = 0.3f;
constexpr float kFadeOutTime = 0.75f;

// The lines outlive the hero whose clock they read.
float AgeingStep() {
  const Ref<Player> hero = Player::DoesInstanceExist();
  const Ref<IngameInterface> hud = IngameInterface::DoesInstanceExist();
  return hero && hud && hud->IsInterfaceVisible() ? hero->GetDeltaTime() : 0;
}

}  // namespace

void MessageTextInfo::Describe(Fields& fields) {
  PoolElementBehaviour::Describe(fields);
  fields("textMesh", textMesh);
  fields("iconRenderer", iconRenderer);
}

void MessageTextInfo::OnCreated() { onStopUse.Add(this, &MessageTextInfo::OnPutBack); }

void MessageTextInfo::OnPutBack() {
  existanceInProgress_ = false;
  fadeOutInProgress_ = false;
  existence_.Stop();
  fadeIn_.Stop();
  itemId.clear();
  itemCount = 0;
}

void MessageTextInfo::StartWith(TextInfoType type, const Sprite& icon, std::string text, float lifeTime,
                                Color textColor, float fadeInDelay) {
  textInfoType = type;
  iconRenderer->sprite = icon;
  SetVisible(true);
  textMesh->text = std::move(text);
  textMesh->color = color = textColor;
  itemId.clear();
  if (existanceInProgress_) {
    lifeLeft_ = startLife_;
    fadeOutInProgress_ = false;
  } else {
    existence_ = Start(ExistenceSequence(lifeTime, fadeInDelay));
  }
}

void MessageTextInfo::SetVisible(bool visible) {
  textMesh->SetEnabled(visible);
  iconRenderer->SetEnabled(visible);
}

void MessageTextInfo::SetAlpha(float alpha) {
  color.a = Clamp01(additionalAlpha + alpha);
  textMesh->color = color;
  iconRenderer->color = kWhite.WithAlpha(color.a);
}

void MessageTextInfo::SetPosition(Vec2 target) {
  move_.Stop();
  GetNode().SetLocalPosition(target_ = target);
}

// A line that was still on its way starts from the place it was going to, so that the lines of a stack that grows
// quickly keep a place apart and do not bunch up.
void MessageTextInfo::SetNewAndMovePosition(int index, Vec2 target, float targetScale) {
  Node& node = GetNode();
  if (index == 0) {
    SetPosition(target);
    node.SetLocalScale(targetScale_ = targetScale);
    return;
  }
  move_.Stop();
  move_ = Start(Tween(kMoveTime, [&node, target, targetScale, from = target_, scale = targetScale_](float p) {
    node.SetLocalPosition(Lerp(from, target, p));
    node.SetLocalScale(Lerp(scale, targetScale, p));
  }));
  target_ = target;
  targetScale_ = targetScale;
}

Sequence MessageTextInfo::ExistenceSequence(float lifeTime, float fadeInDelay) {
  existanceInProgress_ = true;
  additionalAlpha = 0;
  startLife_ = lifeLeft_ = lifeTime;
  fadeIn_ = Start(FadeInSequence(fadeInDelay));
  while (lifeLeft_ > 0) {
    lifeLeft_ -= AgeingStep();
    co_await NextFrame();
    if (lifeLeft_ < 0) co_await FadeOutSequence();
  }
  StopUse();
}

Sequence MessageTextInfo::FadeInSequence(float delay) {
  SetAlpha(0);
  if (delay > 0) co_await Seconds(delay);
  co_await Tween(kFadeInTime, [this](float progress) { SetAlpha(progress); });
}

// It takes over from a fade-in that has yet to end, which would brighten the line again as it goes.
Sequence MessageTextInfo::FadeOutSequence() {
  fadeIn_.Stop();
  fadeOutInProgress_ = true;
  for (float progress = 0; progress < 1;) {
    progress = StepProgress(progress, kFadeOutTime);
    SetAlpha(1 - progress);
    co_await NextFrame();
    if (!fadeOutInProgress_) {
      SetAlpha(1);
      co_return;
    }
  }
  SetVisible(false);
  fadeOutInProgress_ = false;
}

}  // namespace grubbin
