// A tile object's colour, shape, visibility and sounds.
#include "core/animation_framework.h"
#include "core/sounds_for_tile_object.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "world/tile_object.h"
#include "world/tile_object_light.h"

namespace grubbin {
namespace {

constexpr float kFlipDistance = 0.05f;
constexpr float kHurtShakeTime = 0.48f;
constexpr float kHurtShakeDegrees = 4.8f;
constexpr float kHurtShakeFrequency = 64;
constexpr float kSquashTime = 0.33f;
constexpr float kSquashAmplitude = 0.15f;

/// From 1 down to 0, slowly at first.
float Decay(float progress) { return std::cos(progress * kPi / 2); }

}  // namespace

// A set meshTransform marks a finished search, so an object whose Mesh holds no sprite is searched
// once, while one without a Mesh node is searched on each call.
Ref<SpriteRenderer> TileObject::GetSpriteRenderer() {
  if (!spriteRenderer && !meshTransform) LookForSpriteRenderer();
  return spriteRenderer;
}

void TileObject::LookForSpriteRenderer() {
  meshTransform = GetNode().Find("Mesh");
  if (!meshTransform) return;
  spriteRenderer = meshTransform->GetComponent<SpriteRenderer>();
  for (int i = 0; !spriteRenderer && i < meshTransform->ChildCount(); ++i) {
    spriteRenderer = meshTransform->Child(i)->GetComponent<SpriteRenderer>();
  }
  // From here on meshTransform means the node that holds the sprite, which is the one
  // StartThrilling turns by default.
  if (spriteRenderer) meshTransform = &spriteRenderer->GetNode();
}

Ref<AnimationFramework> TileObject::GetAnimationFramework() {
  if (!animationFramework) animationFramework = GetNode().GetComponent<AnimationFramework>();
  return animationFramework;
}

Ref<Skeleton> TileObject::GetSkeleton() const { return animationFramework ? animationFramework->skeleton : nullptr; }

void TileObject::SetMyColor(Color color) {
  myColor = color;
  if (GetSpriteRenderer()) spriteRenderer->color = color;
  if (const Ref<Skeleton> skeleton = GetSkeleton()) skeleton->color = color.WithAlpha(skeleton->color.a);
}

void TileObject::AddColorMultiplier(std::string_view name, Color color) {
  // White is dropped and not stored, because each entry counts in the average of
  // CalculateColorMultiplier: red (1, 0, 0) alone stays red, but averaged with a stored white it
  // would become (1, 0.5, 0.5).
  if (color == kWhite) {
    RemoveColorMultiplier(name);
  } else {
    colorMultipliers[name] = color;
  }
}

Color TileObject::CalculateColorMultiplier() const {
  if (colorMultipliers.empty()) return kWhite;
  Color sum = kClear;
  for (const auto& [name, color] : colorMultipliers) sum = sum + color;
  return (sum * (1.0f / static_cast<float>(colorMultipliers.size()))).WithAlpha(1);
}

void TileObject::UpdateColorForModificators() {
  const Color tint = CalculateColorMultiplier();
  if (const Ref<Skeleton> skeleton = GetSkeleton()) skeleton->color = (myColor * tint).WithAlpha(skeleton->color.a);
  if (spriteRenderer) spriteRenderer->color = tint;
}

void TileObject::SetScale(Vec2 scale) {
  Node& scaled = meshSceneObject ? *meshSceneObject : GetNode();
  // A negative startScale mirrors only x: with -2, a scale of (1, 1) becomes (-2, 2).
  scaled.SetLocalScale(scale * Vec2(startScale, std::abs(startScale)));
}

void TileObject::SetStartScale(float scale) {
  startScale = scale;
  SetScale(Vec2(1));
}

void TileObject::SetFlipX(float direction) {
  flipPositionOld_ = GetPosition();
  if (!meshSceneObject) return;
  const Vec2 scale = meshSceneObject->LocalScale();
  meshSceneObject->SetLocalScale({direction < 0 ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

void TileObject::UpdateFlipX() {
  // Measured from the last SetFlipX, not from the last frame, so slow movement adds up: at 0.02 a
  // frame the object turns on the third frame, at 0.06.
  const float moved = GetPosition().x - flipPositionOld_.x;
  if (std::abs(moved) > kFlipDistance) SetFlipX(moved);
}

void TileObject::OnUpdateFlipX() {
  if (moveInProgress) UpdateFlipX();
}

void TileObject::StartThrilling(float time, float amplitude, float frequency, int direction, Ref<Node> target,
                                bool duringDead) {
  // Comes before shaken_ changes, so that the node of the previous shake is the one set upright
  // again.
  StopThrilling();
  shaken_ = target ? target : meshTransform;
  if (!shaken_) return;
  thrillSequenceHandle_ = Start(ThrillAnimationSequence(time, amplitude, frequency, direction, duringDead));
}

void TileObject::StartThrillingOnHurt(float strength, Ref<Node> target) {
  StartThrilling(kHurtShakeTime, kHurtShakeDegrees * strength, kHurtShakeFrequency, 1, target);
}

void TileObject::StopThrilling() {
  thrillSequenceHandle_.Stop();
  if (std::exchange(thrillInProgress, false) && shaken_) shaken_->SetLocalRotation(0);
}

Sequence TileObject::ThrillAnimationSequence(float time, float amplitude, float frequency, int direction,
                                             bool duringDead) {
  thrillInProgress = true;
  float progress = 0;
  do {
    // While frozen or paused, progress stands still and the node holds its last angle; the rest of
    // the shake follows afterwards.
    if (frozenTimer <= 0 && !IsPausedForMe()) {
      progress = StepProgress(progress, time);
      // Asked anew each frame, because the object may die in mid-shake; with duringDead the shake
      // then carries on in the leftovers.
      const bool remainsShown = leftOverSpriteRenderer && leftOverSpriteRenderer->IsEnabled();
      Node& node = remainsShown ? leftOverSpriteRenderer->GetNode() : *shaken_;
      // With direction 1 the swing dies away: an amplitude of 4.8 degrees is down to about 3.4 at
      // half time, as the cosine of 45 degrees is 0.71. Other directions keep it whole to the end.
      node.SetLocalRotation(amplitude * (direction == 1 ? Decay(progress) : 1) * std::sin(Time::Now() * frequency));
    }
    co_await NextFrame();
  } while (progress < 1 && (duringDead || !dead));
  StopThrilling();
}

void TileObject::StartSquashing(float strength) {
  squashProgress_ = 0;
  // A running squash is rewound, with the amplitude it began with, so that no second one is
  // started that would write the same scale.
  if (!squashInProgress) Start(SquashAnimationSequence(kSquashTime, kSquashAmplitude * strength));
}

Sequence TileObject::SquashAnimationSequence(float time, float amplitude) {
  squashInProgress = true;
  while (squashProgress_ < 1) {
    squashProgress_ = StepProgress(squashProgress_, time);
    // Three half waves that fade: at progress 1/6 the sine is 1 and Decay about 0.97, so an
    // amplitude of 0.15 gives about 0.145 and a scale of (1.145, 0.855), wide and flat, before it
    // swings to tall and thin.
    const float stretch = amplitude * Decay(squashProgress_) * std::sin(squashProgress_ * 3 * kPi);
    SetScale({1 + stretch, 1 - stretch});
    co_await NextFrame();
  }
  SetScale(Vec2(1));
  squashInProgress = false;
}

void TileObject::SetVisible(bool visible, bool visibleOnScreen) {
  // Must be set before the calls below, which read isVisible to decide whether the skeleton may be
  // touched.
  isVisible = visible;
  if (spriteRenderer) spriteRenderer->SetEnabled(visible);
  if (animationFramework) animationFramework->SetVisible(visible);
  SetShadowVisible(visible);
  if (visibleOnScreen) {
    OnVisibleTileObject();
  } else {
    OnNotVisibleTileObject();
  }
}

void TileObject::SetShadowVisible(bool visible) {
  if (meshShadowSceneObject) meshShadowSceneObject->SetActive(visible);
}

void TileObject::OnVisibleTileObject() {
  isVisibleOnScreen = true;
  if (!dead && isVisible) SetSkeletonActive(true);
}

void TileObject::OnNotVisibleTileObject() {
  isVisibleOnScreen = false;
  // Off the screen the skeleton is switched off unless alwaysSkeletonVisible is set. Dead or
  // hidden objects are left alone, since ShowLeftovers may have put the skeleton away.
  if (!dead && isVisible) SetSkeletonActive(alwaysSkeletonVisible);
}

void TileObject::SetSkeletonActive(bool active) {
  if (const Ref<Skeleton> skeleton = GetSkeleton()) skeleton->GetNode().SetActive(active);
}

void TileObject::SetLightVisible(bool visible, float time) {
  if (!myLight) return;
  if (time == 0) {
    myLight->SetVisible(visible);
  } else {
    Start(LightFadeOutSequence(time));
  }
}

Sequence TileObject::LightFadeOutSequence(float time) {
  const Color start = myLight->GetColor();
  co_await Tween(time, [&](float progress) { myLight->SetColor((start * (1 - progress)).WithAlpha(start.a)); });
  // Hidden first and recoloured after, so the full colour does not flash up, and the next
  // SetVisible(true) finds the light in the colour it had before.
  myLight->SetVisible(false);
  myLight->SetColor(start);
}

bool TileObject::IsSoundExist(std::string_view name) const { return soundsForObject && soundsForObject->IsExist(name); }

bool TileObject::IsSoundPlaying(std::string_view name) const {
  return soundsForObject && (name.empty() || IsSoundExist(name)) && soundsForObject->IsPlaying(name);
}

void TileObject::PlaySound(std::string_view name, bool loop) {
  if (IsSoundExist(name)) soundsForObject->Play(name, loop);
}

void TileObject::StopSound(std::string_view name) {
  if (IsSoundExist(name)) soundsForObject->Stop(name, false);
}

void TileObject::SetSoundVolumePostMultiplier(std::string_view name, float factor) {
  if (IsSoundExist(name)) soundsForObject->SetVolumePostMultiplier(name, factor);
}

}  // namespace grubbin
