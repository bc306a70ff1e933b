#pragma once

#include "core/singleton_behaviour.h"

namespace grubbin {

class SelectionMarker;
class SpriteRenderer;
class TileObject;

/// Shows where input lands: the mark under a finger, the on-screen joystick, or the pad's aim. It only draws and keeps
/// the aimed point; what a touch does is decided by the hero's input.
class CursorTouch : public SingletonBehaviour<CursorTouch> {
 public:
  /// A joystick that is pushed no further than this counts as resting.
  static constexpr float kStickThreshold = 0.033f;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;
  void LateUpdate() override;

  void SetAutoAimWithTileObject(Ref<TileObject> target, bool withButtonIcon);
  bool GetAutoAim() const { return autoAim; }
  /// Offers an object for the pad's A button in this frame; the one nearest to the hero wins.
  void SetInteractiveTileObject(Ref<TileObject> candidate);
  void ForceHideCursor();

  void SetJoystickTouched(Vec2 screenPosition, bool forceHide, bool timerWaited);
  float GetJoystickSize() const { return joystickSize; }
  bool IsJoystickVisible() const { return joystickHandleSceneObject->IsActiveSelf(); }

  float GetTouchShadowOffsetY() const { return touchShadowOffsetY; }
  Vec3 GetGroundTouchPosition() const { return touchPosForShadow; }
  void SetCursorSelectedTileObject(Ref<TileObject> object) { cursorSelectedTileObject = object; }
  Ref<TileObject> GetCursorSelectedTileObject() const { return cursorSelectedTileObject; }
  bool IsInteractionToAttack() const;
  void CursorSelectedShowMarker();

  Ref<SpriteRenderer> spriteRendererTouch;
  Ref<SelectionMarker> groundMarker;
  Ref<SelectionMarker> aimMarker;
  Ref<Node> touchShadowSceneObject;
  Ref<Node> joystickFrameSceneObject;
  Ref<Node> joystickHandleSceneObject;

  float touchShadowOffsetY = 0;
  /// The aimed point on the ground, the centre of its cell, and where its shadow goes.
  Vec2 touchPos;
  Vec2 touchPosTiled;
  Vec3 touchPosForShadow;
  Ref<TileObject> interactiveTileObjectInRange;
  Ref<TileObject> autoAimedTileObject;
  Ref<TileObject> cursorSelectedTileObject;
  bool autoAim = true;
  /// The drag, in the interface camera's units, that gives a joystick direction of length 1.
  float joystickSize = 1;

 private:
  void SetUpJoystick();
  void ShowJoystick(bool shown);
  void ShowTouchSprite(bool shown);
  void ShowTouch();
  void ShowRelease(bool withGroundMarker);

  void StepPadAim();
  void OfferInteraction();
  void FollowAutoAim(Vec2 stick);
  void MoveAimByHand(Vec2 stick);
  void ShowAim();
  Sequence HideCursorSequence();

  float hideCursorTimer_ = 0;
  bool hideCursorSequenceInProgress_ = false;
  SequenceHandle hideCursorSequence_;
  Vec2 stickRightOld_;
  float accProgress_ = 0;
  bool canSendPoop_ = false;
  bool canSendPoopOld_ = false;
};

}  // namespace grubbin
