/*
 * Places interface elements and animates them without losing their place. Corner elements go
 * through `RefreshAttachment` and followers through `AttachToSceneObject`; both end in `PlaceAt`,
 * which records the rest position that the shake works around. The pulse does the same for scale.
 * Each effect has a flag that keeps it from starting twice and an end step that restores the rest
 * value.
 */
#include "interface/interface_attach_to.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/menu_button.h"
#include "interface/camera_manager.h"
#include "interface/screen_effects.h"

namespace grubbin {
namespace {

using AttachTo = InterfaceAttachTo::AttachTo;

constexpr float kPulseTime = 0.3f;
constexpr float kPulseSize = 0.15f;
// Counted in half waves: out, in and out again.
constexpr float kPulseSwells = 3;
constexpr float kShakeTime = 0.6f;
constexpr float kShakeRadius = 0.12f;

std::optional<Vec2> CornerOf(AttachTo anchor) {
  switch (anchor) {
    case AttachTo::LeftBottom: return Vec2(-1, -1);
    case AttachTo::RightBottom: return Vec2(1, -1);
    case AttachTo::LeftTop: return Vec2(-1, 1);
    case AttachTo::RightTop: return Vec2(1, 1);
    default: return std::nullopt;
  }
}

}  // namespace

void InterfaceAttachTo::Describe(Fields& fields) {
  fields("attachTo", attachTo);
  fields("attachToSceneObject", attachToSceneObject);
  fields("offset", offset);
  fields("calculateAdditionalOffsetXFromTextWidth", calculateAdditionalOffsetXFromTextWidth);
  fields("alternativeOffsetOnDisabledSpriteRenderer", alternativeOffsetOnDisabledSpriteRenderer);
  fields("alternativeOffset", alternativeOffset);
  fields("renderers", renderers);
  fields("sceneObjectToSizeUp", sceneObjectToSizeUp);
}

void InterfaceAttachTo::OnCreated() { RefreshAttachment(true); }

void InterfaceAttachTo::Update() {
  // Only a switch of the watched sprite leads to a new placement, so a follower does not track its
  // target's movement from here.
  if (IsWatchedSpriteOn() != oldAlternativeSpriteRendererEnabled_) AttachToSceneObject();
}

void InterfaceAttachTo::OnDisabled() {
  // Disabling may cut a sequence midway. Without this the node would keep a distorted scale or
  // place, and the flag would block the next effect.
  EndSizeUp();
  EndThrill();
}

void InterfaceAttachTo::RefreshAttachment(bool) {
  const auto corner = CornerOf(attachTo);
  if (!corner) return;
  // With a half size of 8 by 4.5, `LeftTop`, an offset of (1, -0.5) and a text 2 wide, x is -8 + 1
  // + 2 = -5 and y is 4.5 - 0.5 = 4.
  PlaceAt(Vec3(*corner * CameraManager::BaseHalfSize(), GetNode().LocalDepth()) +
          AddOffsetFromCalculatedTextWidthTo(GetOffset()));
  // A button keeps its own start position, which has to follow the move.
  if (const auto button = GetNode().GetComponent<MenuButton>()) button->RefreshStartPosition();
}

void InterfaceAttachTo::AttachToSceneObject() {
  // Recorded before the return, or `Update` would call this every frame for an element that is not
  // a follower.
  oldAlternativeSpriteRendererEnabled_ = IsWatchedSpriteOn();
  if (attachTo != AttachTo::SceneObject) return;
  // The target's local position is taken unchanged, so both nodes need the same parent space.
  PlaceAt(attachToSceneObject->LocalPosition3() + GetOffset());
}

void InterfaceAttachTo::Place() {
  if (attachTo != AttachTo::SceneObject) return RefreshAttachment();
  // What it follows may hear of a new shape after this one does.
  if (const auto followed = attachToSceneObject->GetComponent<InterfaceAttachTo>()) followed->RefreshAttachment();
  AttachToSceneObject();
}

void InterfaceAttachTo::PlaceAt(Vec3 position) {
  GetNode().SetLocalPosition3(position);
  // A shake in progress goes on around the new place and ends there.
  restPosition_ = Vec2(position);
}

bool InterfaceAttachTo::IsWatchedSpriteOn() const {
  return !alternativeOffsetOnDisabledSpriteRenderer || alternativeOffsetOnDisabledSpriteRenderer->IsEnabled();
}

Vec3 InterfaceAttachTo::GetOffset() const { return IsWatchedSpriteOn() ? offset : alternativeOffset; }

Vec3 InterfaceAttachTo::AddOffsetFromCalculatedTextWidthTo(Vec3 baseOffset) const {
  if (calculateAdditionalOffsetXFromTextWidth)
    baseOffset.x += calculateAdditionalOffsetXFromTextWidth->Bounds().Size().x;
  return baseOffset;
}

void InterfaceAttachTo::SetVisibleRenderers(bool visible) {
  for (const auto& renderer : renderers) renderer->SetEnabled(visible);
}

void InterfaceAttachTo::SizeUpAttachSize() {
  if (!sizeupInProgress) Start(SizeUpSequence());
}

void InterfaceAttachTo::ThrillAttachPosition() {
  if (!thrillInProgress) Start(ThrillSequence());
}

Node& InterfaceAttachTo::SizeUpTarget() const { return sceneObjectToSizeUp ? *sceneObjectToSizeUp : GetNode(); }

Sequence InterfaceAttachTo::SizeUpSequence() {
  sizeupInProgress = true;
  // Both start equal, so the first `PulseRest` does not mistake the scale for one placed from
  // outside.
  restScale_ = pulsedScale_ = SizeUpTarget().LocalScale();
  co_await Tween(kPulseTime, [this](float p) {
    // The factor is 1.125 at p = 1/6, 0.925 at 1/2, 1.025 at 5/6 and 1 at the end.
    pulsedScale_ = PulseRest() * (1 + kPulseSize * std::sin(kPulseSwells * kPi * p) * (1 - p));
    SizeUpTarget().SetLocalScale(pulsedScale_);
  });
  EndSizeUp();
}

// A scale that is placed during the pulse, as the screen's shape places it, is the one to swell from and to end at.
Vec2 InterfaceAttachTo::PulseRest() {
  if (const Vec2 scale = SizeUpTarget().LocalScale(); scale != pulsedScale_) restScale_ = scale;
  return restScale_;
}

Sequence InterfaceAttachTo::ThrillSequence() {
  thrillInProgress = true;
  restPosition_ = GetNode().LocalPosition();
  co_await Tween(kShakeTime, [this](float p) {
    // The radius shrinks from 0.12 through 0.06 at p = 2/3 to 0.
    GetNode().SetLocalPosition(restPosition_ + kShakeRadius * std::cos(p * kPi / 2) * RandomDirection());
  });
  EndThrill();
}

void InterfaceAttachTo::EndSizeUp() {
  // Without a pulse running the stored scales mean nothing, so the flag guards them.
  if (std::exchange(sizeupInProgress, false)) SizeUpTarget().SetLocalScale(PulseRest());
}

void InterfaceAttachTo::EndThrill() {
  if (std::exchange(thrillInProgress, false)) GetNode().SetLocalPosition(restPosition_);
}

}  // namespace grubbin
