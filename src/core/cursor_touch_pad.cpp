/*
 * Steps the pad's aim, which either stays on an automatic target or is moved by the right stick.
 * StepPadAim first deals with the object offered for interaction, then runs the current mode, and
 * finally shows or fades the marker by a shared hide timer. Objects must be offered before that
 * step, as it drops the offer at its end. Pushing the stick ends automatic aim until
 * SetAutoAimWithTileObject is called again.
 */
#include "core/cursor_touch.h"
#include "core/input/screens_in_front.h"
#include "core/input_manager.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/camera_manager.h"
#include "interface/selection_marker.h"
#include "interface/world_map_screen.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

constexpr float kDeadZone = 0.2f;
// Higher than the dead zone, so a push between 0.2 and 0.25 moves the aim without keeping the
// marker awake.
constexpr float kWakingDeflection = 0.25f;
constexpr float kSharpTurn = Radians(45);
constexpr float kAcceleration = 2;
constexpr float kRestingGain = 0.2f;
constexpr float kAimSpeed = 20;
constexpr float kAimDepth = 500;

constexpr float kHideAfter = 3;
constexpr float kLongPastHiding = 1000;
constexpr float kHideTime = 0.2f;
constexpr float kPulseSize = 0.1f;
constexpr float kPulseTempo = 1.5f * kPi;

bool IsAimBlocked() {
  const auto map = WorldMapScreen::DoesInstanceExist();
  return Player::Instance()->IsGamePlayPaused() || (map && map->IsVisible()) || IsTalkOrMenuInFront();
}

/// 0 when either has no direction.
float AngleBetween(Vec2 a, Vec2 b) { return std::abs(std::atan2(a.x * b.y - a.y * b.x, Dot(a, b))); }

}  // namespace

void CursorTouch::SetAutoAimWithTileObject(Ref<TileObject> target, bool withButtonIcon) {
  autoAimedTileObject = target;
  autoAim = true;
  hideCursorTimer_ = 0;
  // A fade still running would go on lowering the marker's alpha over the new target.
  hideCursorSequence_.Stop();
  aimMarker->ShowInteractionSendPoops(false, withButtonIcon);
}

void CursorTouch::SetInteractiveTileObject(Ref<TileObject> candidate) {
  const Vec2 hero = Player::Instance()->GetPosition();
  // The candidate must not be null, as its position is read. At equal distance the earlier one
  // stays.
  if (!interactiveTileObjectInRange ||
      Distance(hero, candidate->GetPosition()) < Distance(hero, interactiveTileObjectInRange->GetPosition())) {
    interactiveTileObjectInRange = candidate;
  }
}

// Any value above kHideAfter would do: the next step that does not reset the timer starts the
// fade.
void CursorTouch::ForceHideCursor() { hideCursorTimer_ = kLongPastHiding; }

void CursorTouch::StepPadAim() {
  if (IsAimBlocked()) {
    aimMarker->HideInteractionWithSendPoops(true);
    aimMarker->HideInteractionWithTileObject();
    return;
  }
  OfferInteraction();

  const Ref<TileObject> aimed = autoAim ? autoAimedTileObject : cursorSelectedTileObject;
  // Keeps the previous answer, so that MoveAimByHand can tell the frame in which the aim arrives
  // on a target.
  canSendPoopOld_ = std::exchange(canSendPoop_, aimed && aimed->canSendPoopsOnMe);
  const Vec2 stick = InputManager::Instance()->GetAnalogRightStick();
  autoAim ? FollowAutoAim(stick) : MoveAimByHand(stick);

  if (hideCursorTimer_ <= kHideAfter) {
    ShowAim();
  } else if (!hideCursorSequenceInProgress_) {
    hideCursorSequence_.Stop();
    hideCursorSequence_ = Start(HideCursorSequence());
  }
  interactiveTileObjectInRange = nullptr;
}

void CursorTouch::OfferInteraction() {
  if (!interactiveTileObjectInRange) return aimMarker->HideInteractionWithTileObject();
  aimMarker->ShowInteractionWithTileObject(interactiveTileObjectInRange);
  if (!InputManager::Instance()->GetAButton()) return;
  // Set first because CursorSelectedShowMarker reads the selection.
  cursorSelectedTileObject = interactiveTileObjectInRange;
  CursorSelectedShowMarker();
  PlayerUserInterface::Instance()->InvokeActionOnTileObject(interactiveTileObjectInRange);
}

void CursorTouch::FollowAutoAim(Vec2 stick) {
  // Holding RT keeps the automatic aim whatever the stick does. On leaving it, the target becomes
  // the selection, and the marker is still placed on it below, so manual aim starts from there.
  if (Length(stick) > kDeadZone && !InputManager::Instance()->GetRTButton()) {
    autoAim = false;
    aimMarker->spriteRenderer->color = kWhite;
    cursorSelectedTileObject = autoAimedTileObject;
    PlayerUserInterface::Instance()->SetSelectedTileObject(autoAimedTileObject);
  }
  if (autoAimedTileObject && autoAimedTileObject->GetClickCollider()) {
    const Vec2 centre = autoAimedTileObject->GetClickCollider()->Bounds().Centre();
    aimMarker->GetNode().SetPosition(centre);
    touchPosForShadow = {centre.x, centre.y + touchShadowOffsetY, 0};
  }
  // The stick does not reset the timer in this mode, so the marker fades unless the target is set
  // again.
  hideCursorTimer_ += kFrameTime;
}

void CursorTouch::MoveAimByHand(Vec2 stick) {
  const float deflection = Length(stick);
  const bool reachedTarget = canSendPoop_ && !canSendPoopOld_;
  // Arriving on a target, turning by more than 45 degrees or easing off the stick drops the
  // built-up speed, which makes stopping on a target easier. Starting from rest is no turn, as the
  // angle is then 0.
  const bool steady = AngleBetween(stickRightOld_, stick) <= kSharpTurn && deflection >= kDeadZone && !reachedTarget;
  accProgress_ = steady ? Clamp01(accProgress_ + kAcceleration * kFrameTime) : 0;
  stickRightOld_ = stick;

  Vec2 aim = InputManager::Instance()->GetRightAnalogButton() ? Vec2() : aimMarker->GetNode().LocalPosition();
  if (deflection > kDeadZone) {
    const Vec2 size = glm::abs(stick);
    const Vec2 pastDeadZone = glm::sign(stick) * (size - kDeadZone) / (1 - kDeadZone);
    // With the stick fully along one axis, the speed starts at 0.2 * 20 = 4 and grows to 1.2 * 20
    // = 24 when accProgress_ reaches 1.
    aim += pastDeadZone * (size * accProgress_ + kRestingGain) * kAimSpeed * kFrameTime;
  }
  const Ref<Camera> camera = CameraManager::Instance()->mainCamera;
  aim = glm::clamp(aim, -camera->HalfSize(), camera->HalfSize());
  aimMarker->GetNode().SetLocalPosition3({aim, kAimDepth});

  hideCursorTimer_ = deflection > kWakingDeflection ? 0 : hideCursorTimer_ + kFrameTime;
  touchPos = aim + camera->GetNode().Position() + Vec2(0, touchShadowOffsetY);
  touchPosForShadow = {touchPos, 0};
}

void CursorTouch::ShowAim() {
  // Cleared here so that the next time the timer runs out a new fade can start.
  hideCursorSequenceInProgress_ = false;
  if (!canSendPoop_) {
    aimMarker->HideInteractionWithSendPoops(false);
    aimMarker->spriteRenderer->GetNode().SetLocalScale(1);
    return;
  }
  if (IsInteractionToAttack()) aimMarker->ShowInteractionSendPoops(false, !autoAim);
  // The scale swings between 0.9 and 1.1.
  aimMarker->sendPoopsSpriteRenderer->GetNode().SetLocalScale(1 + kPulseSize * std::sin(kPulseTempo * Time::Now()));
}

Sequence CursorTouch::HideCursorSequence() {
  // Stays set after the fade has ended; otherwise StepPadAim would start it again while the marker
  // is hidden.
  hideCursorSequenceInProgress_ = true;
  aimMarker->interactionSendPoopsSpriteRenderer->SetEnabled(false);
  co_await Tween(kHideTime, [this](float progress) {
    aimMarker->spriteRenderer->color = aimMarker->sendPoopsSpriteRenderer->color = kWhite.WithAlpha(1 - progress);
  });
}

}  // namespace grubbin
