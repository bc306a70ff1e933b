#pragma once

#include "core/singleton_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"

namespace grubbin {

class Camera;

/// Owns the cameras of a scene: it follows the hero, makes scripted moves, zooms and shakes.
class CameraManager : public SingletonBehaviour<CameraManager> {
 public:
  enum class OrthoChangeType { Linear, SinIn };

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void FixedUpdate() override { Step(); }
  void LateUpdate() override { Step(); }

  /// With `returnMove` the camera holds at the target until `SendMoveEndEvent`.
  void MoveCameraTo(Vec2 target, float moveSpeed, float delay = 0, bool returnMove = true);
  /// The same for a caller that runs it itself, and then stores the handle in `moveSequence`.
  Sequence MoveCameraSequence(Vec2 target, float moveSpeed, float delay = 0, bool returnMove = true);
  /// Lost when the hold has not begun yet. A speed of 0 keeps that of the move.
  void SendMoveEndEvent(bool retToFollower = true, float retSpeed = 0);
  Sequence SendMoveEndEventSequence();
  /// Until the camera is back.
  Sequence WaitForCameraMove();
  /// Until it has reached the target.
  Sequence WaitForOnlyMoveEnd();
  float GetCameraMoveTime(Vec2 target, float moveSpeed) const { return Distance(GetPosition(), target) / moveSpeed; }

  /// Without `resetOnEnd` the size is held until `SendOrthoEndEvent`.
  void AdditionalOrthoCameraTo(float additionalOrthoSize, float inTime, OrthoChangeType changeType, bool resetOnEnd);
  Sequence ChangeOrthoSequence(float additionalOrthoSize, float inTime, OrthoChangeType changeType, bool resetOnEnd);
  void SendOrthoEndEvent() { orthoInProgress = false; }
  void SetDefaultOrthoReturnSpeed() { orthoReturnSpeed = defaultOrthoReturnSpeed; }
  void SetOrthoReturnSpeed(float rate) { orthoReturnSpeed = rate; }
  /// Half the interface's view, which is the world's without any zoom but on a screen narrower than the interface.
  /// Neither needs a camera.
  static Vec2 BaseHalfSize();
  static Vec2 WorldBaseHalfSize();

  void StartThrilling(float force, float time);
  void StopThrilling();

  void SetAmbientColor(Color color);
  void SetAmbientColorDefault() { SetAmbientColor(defaultAmbientColor); }

  void SetPositionTo(Vec2 point);
  Vec2 GetPosition() const { return position; }
  void SetFollowingEnabled(bool following) { followingEnabled = following; }
  void SetBlockCamera(bool blocked) { blockCamera = blocked; }
  bool IsInMove() const { return moveInProgress; }
  bool IsMoveInProgressOnlyMove() const { return moveInProgressOnlyMove; }

  void StartInterfaceIntoCamera();
  static void SaveInterfaceBeforeNewScene();

  Ref<Camera> mainCamera;
  Ref<Camera> interfaceCamera;
  float speed = 1;
  float speedPlayerNotMove = 0.5f;
  float accTime = 0.3f;
  float accTimePlayerNotMove = 0.3f;
  float standardMoveToCharacterSpeed = 8;
  Curve curveMoveTempo;
  bool staticCamera = false;
  float defaultOrthoReturnSpeed = 6;

  /// Without the shake.
  Vec2 position;
  Vec2 thrillOffset;
  bool followingEnabled = true;
  float currentSpeed = 0;
  Color defaultAmbientColor;
  float orthoSize = 5;
  float orthoSizeAdditional = 0;
  float orthoReturnSpeed = 0;
  bool orthoInProgress = false;
  /// Freezes the camera, and makes new moves wait.
  bool blockCamera = false;
  bool moveInProgress = false;
  bool moveInProgressOnlyMove = false;
  /// True while a move holds at its target.
  bool moveEventEnds = false;
  bool returnToFollower = false;
  float returnSpeed = 0;
  SequenceHandle moveSequence;
  SequenceHandle thrillSequence;

 private:
  void Step();
  void Follow(Vec2 followerPos);
  void Apply(Vec2 point);
  Sequence LegSequence(Vec2 from, Vec2 to, float legSpeed);
  Sequence HoldSequence();
  Sequence ThrillSequence(float force, float time);
};

}  // namespace grubbin
