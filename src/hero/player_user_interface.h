#pragma once

#include <string>
#include <string_view>

#include "core/singleton_behaviour.h"
#include "hero/player_actions.h"
#include "hero/player_moving.h"

namespace grubbin {

class Poop;

/// Turns touches, the on-screen joystick and the pad into the hero's commands, and is the rest of the game's way to
/// his movement and his actions.
class PlayerUserInterface : public SingletonBehaviour<PlayerUserInterface> {
 public:
  /// After the cursor, which finds the touched point.
  static constexpr int kStepPriority = 1;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  // Movement

  /// On arrival the touch action of `tileObjectAction` runs, if there is one.
  void PlayerMove(Vec2 targetPos, Ref<TileObject> tileObjectAction = {}, bool pathFindingEnabled = true) {
    playerMoving->PlayerMove(targetPos, tileObjectAction, pathFindingEnabled);
  }
  void PlayerUserInterfaceStopMove(bool andStartIdleAnimationAfter) {
    playerMoving->StopMove(andStartIdleAnimationAfter);
  }
  bool IsInMove() const { return playerMoving->IsInMove(); }
  bool IsMoveWithPathfinding() const { return playerMoving->IsMoveWithPathfinding(); }
  bool IsJoystickMoveInProgress() const { return playerMoving->IsJoystickMoveInProgress(); }
  Vec2 GetTargetPosition() const { return playerMoving->GetTargetPosition(); }
  Vec2 GetLastMoveVector() const { return playerMoving->GetLastMoveVector(); }
  void SetIgnoreInputBlockersForMoving(bool ignore) { playerMoving->ignoreInputBlockers = ignore; }
  bool GetIgnoreInputBlockersForMoving() const { return playerMoving->ignoreInputBlockers; }

  float GetSpeed() const { return playerMoving->GetSpeed(); }
  float GetMaxSpeed() const { return playerMoving->GetMaxSpeed(); }
  void SetPlayerSpeed(float speed) { playerMoving->SetPlayerSpeed(speed); }
  void SetSpeedMultiplier(std::string_view name, float factor) { playerMoving->SetSpeedMultiplier(name, factor); }
  void RemoveSpeedMultiplier(std::string_view name) { SetSpeedMultiplier(name, 1); }

  std::string GetDirectionAnimationName(std::string_view name) const {
    return playerMoving->GetDirectionAnimationName(name);
  }
  void StartIdleTowardsPosition(Vec2 position) { playerMoving->StartIdleTowardsPosition(position); }
  void PlayWalkSound() { playerMoving->PlayWalkSound(); }
  void StopWalkSound() { playerMoving->StopWalkSound(); }

  // Pooping and collecting

  /// The pooping runs on the hero, so it ends in good order whatever becomes of the caller.
  Sequence PoopingSequence(Ref<Recipe> currentRecipe, bool firstPoop);
  bool IsPoopingInProgress(bool isThatTheFirstPoop = false) const {
    return playerActions->GetPoopingInProgress(isThatTheFirstPoop);
  }
  bool IsPoopingSuccessful() const { return playerActions->poopingSuccesful; }
  float GetFirstPoopingTime() const { return playerActions->firstPoopTime; }
  float GetThisPoopingTime(bool firstPoop) const;

  /// The poop is not yet in the squad. None, with a log line, for an id that names no poop.
  Ref<Poop> MakePoopWith(Ref<Recipe> recipe, bool generateChamber);
  Ref<Poop> MakePoopWith(std::string_view id, bool generateChamber);
  Ref<Poop> MakePoopWith(std::string_view id, bool generateChamber, Vec2 startPosition);

  void StartCollectAnimation(Ref<Item> item) { playerActions->StartCollectAnimation(item); }
  bool GetCollectingInProgress() const { return playerActions->collectInProgress; }

  // Selection

  Ref<TileObject> GetSelectedTileObject() const { return tileObjectSelected; }
  void SetSelectedTileObject(Ref<TileObject> object) { tileObjectSelected = object; }
  float GetAutoAimRadius() const { return autoAimRadus; }
  /// The object that a touch at this point means; enemies come first.
  static Ref<TileObject> GetActiveTileObject(Vec2 touchPos);
  void UpdateTouchPositionAndSelectedTileObject(bool forceClick);
  /// Sends poops at the object or walks up to it; without one, walks to the cursor.
  void InvokeActionOnTileObject(Ref<TileObject> object);

  /// For this long after a command to an object, a touch starts no walk.
  float touchClickMushingBlockTotalTime = 0.1f;
  float autoAimRadus = 3.84f;
  /// Lifts a walk's target, so that his feet end up where the finger was.
  float playerOffsetInRelationToTouchY = 0.4f;

  Ref<PlayerMoving> playerMoving;
  Ref<PlayerActions> playerActions;
  Ref<TileObject> tileObjectSelected;
  Vec2 touchPosition{0};

 private:
  void StepTouch();
  void StepJoystick();
  void StepPad();
  bool UpdateJoystickVisibility();
  void OnTouchReleased();
  void SendPoopsWithPad();
  Ref<TileObject> FindAutoAimTarget() const;
  void Select(Ref<TileObject> object);
  void ProlongBlockOnPress();
  bool MayStartWalk() const;
  Vec2 WalkTargetUnderCursor() const;
  Vec2 TouchRelativeToCamera() const;

  Vec2 clickStartPos_{0};
  float clickMushingBlockTimer_ = 0;
  float touchClickDownTimer_ = 0;
  float joystickTouchTimer_ = 0;
  bool nextUpdateIgnore_ = false;
  Ref<TileObject> manualTileObjectSendPoops_;
  float manualTileObjectTimer_ = 0;
  float padSendTimer_ = 0;
};

}  // namespace grubbin
