/*
 * Wobbles one piece of the speech cloud, slides it into place and fades it out.
 */
#include "story/conversation_background.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace grubbin {
namespace {

constexpr float kWobbleSize = 0.025f;
constexpr float kWobbleSpeed = 4;
constexpr float kSlideTime = 0.2f;
constexpr float kFadeOutTime = 0.033f;

}  // namespace

// A random phase keeps neighbouring pieces from swelling in step.
void ConversationBackground::OnCreated() { offset_ = Random::Range(0.0f, kTwoPi); }

void ConversationBackground::Update() {
  // One axis loses what the other gains, at most 0.025, so the area hardly changes.
  const float bulge = kWobbleSize * std::sin(kWobbleSpeed * Time::Now() + offset_);
  GetNode().SetLocalScale({1 - bulge, 1 + bulge});
}

Rect ConversationBackground::GetBounds() const { return GetNode().GetComponent<SpriteRenderer>()->Bounds(); }
Color ConversationBackground::GetColor() const { return GetNode().GetComponent<SpriteRenderer>()->color; }

Sequence ConversationBackground::FadeInAnimationSequence() {
  SetAlpha(1);
  // Read before the tween moves the node, as this is the goal: with x = 2 the piece starts at 0
  // and reaches 2 when p is 1.
  const float x = GetNode().LocalPosition().x;
  return Tween(kSlideTime, [this, x](float p) { GetNode().SetLocalPosition({x * std::sin(p * kPi / 2), 0}); });
}

Sequence ConversationBackground::FadeOutAnimationSequence(Ref<Text> text) {
  return Tween(kFadeOutTime, [this, text](float p) {
    SetAlpha(1 - p);
    // SetAlpha reaches sprites only, so the text is faded separately.
    text->color.a = 1 - p;
  });
}

void ConversationBackground::SetAlpha(float alpha) {
  for (const auto& renderer : GetNode().GetComponentsInChildren<SpriteRenderer>()) renderer->color.a = alpha;
}

}  // namespace grubbin
