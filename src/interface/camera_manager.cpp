/*
 * Steers the main camera from two sources, following the hero in Step and scripted moves in
 * MoveCameraSequence, with moveInProgress keeping them apart. Both go through Apply, which records
 * the unshaken position and shows it with thrillOffset added, so a shake does not disturb the
 * path. A move that returns passes through a hold, which SendMoveEndEvent releases. Zoom is
 * separate: orthoSizeAdditional lies on top of orthoSize, driven by a tween while orthoInProgress
 * is set and eased back to 0 by Step otherwise.
 */
#include "interface/camera_manager.h"

#include "core/globals.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/ingame_interface.h"
#include "interface/interface.h"
#include "interface/play_state.h"
#include "interface/screen_effects.h"

namespace grubbin {
namespace {

constexpr std::string_view kMoveToken = "cameramove";
/// Nearer to the hero than this, the camera follows as slowly as when he stands.
constexpr float kCloseDistance = 0.64f;
constexpr float kReturnTempo = 2;

}  // namespace

void CameraManager::Describe(Fields& fields) {
  fields("mainCamera", mainCamera);
  fields("interfaceCamera", interfaceCamera);
  fields("speed", speed);
  fields("speedPlayerNotMove", speedPlayerNotMove);
  fields("accTime", accTime);
  fields("accTimePlayerNotMove", accTimePlayerNotMove);
  fields("standardMoveToCharacterSpeed", standardMoveToCharacterSpeed);
  fields("curveMoveTempo", curveMoveTempo);
  fields("staticCamera", staticCamera);
  fields("defaultOrthoReturnSpeed", defaultOrthoReturnSpeed);
}

void CameraManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  currentSpeed = speed;
  SetDefaultOrthoReturnSpeed();
  // The values below are read from the main camera, so without one they keep their defaults, and
  // Step does nothing either.
  if (!mainCamera) return;
  orthoSize = mainCamera->orthographicSize;
  position = mainCamera->GetNode().Position();
  if (const auto lighting = mainCamera->GetNode().GetComponent<Lighting>())
    defaultAmbientColor = lighting->ambientColor;
}

Vec2 CameraManager::WorldBaseHalfSize() { return Vec2(Screen::Aspect(), 1) * Camera::kBaseSize; }

Vec2 CameraManager::BaseHalfSize() { return WorldBaseHalfSize() * Camera::InterfaceStretch(); }

void CameraManager::Step() {
  if (!mainCamera || staticCamera) return;
  const auto hero = Player::DoesInstanceExist();
  const auto hud = IngameInterface::DoesInstanceExist();
  // A hidden HUD stops the following, while a scene that has no HUD at all does not.
  if (hero && !moveInProgress && followingEnabled && (!hud || hud->IsInterfaceVisible())) Follow(hero->GetPosition());

  if (!orthoInProgress) orthoSizeAdditional = Globals::FloatInterpolation(orthoSizeAdditional, 0, orthoReturnSpeed);
  mainCamera->orthographicSize = orthoSize + orthoSizeAdditional;
}

void CameraManager::Follow(Vec2 followerPos) {
  const bool slow = !PlayerUserInterface::Instance()->IsInMove() || Distance(followerPos, position) < kCloseDistance;
  // The progress starts from 0 in each call, so every step covers a share of the gap that is left,
  // and the speed closes in on its goal without a jump when slow changes.
  currentSpeed =
      Lerp(currentSpeed, slow ? speedPlayerNotMove : speed, StepProgress(0, slow ? accTimePlayerNotMove : accTime));
  Apply({Globals::FloatInterpolation(position.x, followerPos.x, currentSpeed),
         Globals::FloatInterpolation(position.y, followerPos.y, currentSpeed)});
}

void CameraManager::Apply(Vec2 point) {
  // A blocked camera keeps its recorded position too, so following resumes from where the picture
  // stood. SetPositionTo does not ask this flag.
  if (blockCamera) return;
  position = point;
  mainCamera->GetNode().SetPosition(position + thrillOffset);
}

void CameraManager::SetPositionTo(Vec2 point) {
  position = point;
  mainCamera->GetNode().SetPosition(point);
}

void CameraManager::MoveCameraTo(Vec2 target, float moveSpeed, float delay, bool returnMove) {
  moveSequence = Start(MoveCameraSequence(target, moveSpeed, delay, returnMove));
}

Sequence CameraManager::MoveCameraSequence(Vec2 target, float moveSpeed, float delay, bool returnMove) {
  moveInProgress = moveInProgressOnlyMove = true;
  // Ends the move whose handle is stored, so that two sequences do not steer the camera at once.
  moveSequence.Stop();
  co_await NextFrame();
  co_await Until([this] { return !blockCamera; });
  HideHud(kMoveToken);
  if (delay > 0) co_await Seconds(delay);

  // Read after the waits, so a position set in the meantime becomes the point to return to.
  const Vec2 start = position;
  co_await LegSequence(start, target, moveSpeed);
  moveInProgressOnlyMove = false;

  if (returnMove) {
    co_await HoldSequence();
    // The way back runs at twice the chosen speed: a move at 4 returns at 8, or at 6 if the end
    // event asked for 3.
    const float backSpeed = kReturnTempo * (returnSpeed != 0 ? returnSpeed : moveSpeed);
    const auto hero = Player::DoesInstanceExist();
    // The hero's position is taken once, as the leg begins; if he walks on, following makes up the
    // rest afterwards. Without a hero the camera goes back to its start, even if the follower was
    // asked for.
    co_await (returnToFollower && hero ? LegSequence(position, hero->GetPosition(), backSpeed)
                                       : LegSequence(target, start, backSpeed));
  }
  ShowHud(kMoveToken);
  moveSequence = {};
  // Cleared last, since this lets Step follow again and releases WaitForCameraMove.
  moveInProgress = false;
}

Sequence CameraManager::LegSequence(Vec2 from, Vec2 to, float legSpeed) {
  // A leg without length would have a duration of 0.
  if (from == to) co_return;
  for (float progress = 0; progress < 1;) {
    // An open inventory pauses the leg: progress is kept and goes on from the same value once it
    // closes.
    if (!IsInventoryOpen()) {
      // The duration comes from the distance, so 10 units at a speed of 4 take 2.5 seconds.
      progress = StepProgress(progress, Distance(from, to) / legSpeed);
      Apply(Lerp(from, to, curveMoveTempo.Evaluate(progress)));
    }
    co_await NextFrame();
  }
}

Sequence CameraManager::HoldSequence() {
  moveEventEnds = true;
  while (moveEventEnds || IsInventoryOpen()) {
    // Applied again and again, so that a shake shows.
    Apply(position);
    co_await NextFrame();
  }
}

void CameraManager::SendMoveEndEvent(bool retToFollower, float retSpeed) {
  returnToFollower = retToFollower;
  returnSpeed = retSpeed;
  Start(SendMoveEndEventSequence());
}

Sequence CameraManager::SendMoveEndEventSequence() {
  // The release waits for the inventory to close, so the hold's flag stays up until then.
  co_await Until([] { return !IsInventoryOpen(); });
  moveEventEnds = false;
}

Sequence CameraManager::WaitForCameraMove() {
  // One frame passes before the flag is read, so a move started later in the same frame is still
  // waited for.
  co_await NextFrame();
  co_await Until([this] { return !moveInProgress; });
}

Sequence CameraManager::WaitForOnlyMoveEnd() {
  co_await NextFrame();
  co_await Until([this] { return !moveInProgressOnlyMove; });
}

void CameraManager::AdditionalOrthoCameraTo(float additionalOrthoSize, float inTime, OrthoChangeType changeType,
                                            bool resetOnEnd) {
  Start(ChangeOrthoSequence(additionalOrthoSize, inTime, changeType, resetOnEnd));
}

Sequence CameraManager::ChangeOrthoSequence(float additionalOrthoSize, float inTime, OrthoChangeType changeType,
                                            bool resetOnEnd) {
  orthoInProgress = true;
  co_await Tween(inTime, [=, this](float p) {
    // The tween scales from 0 and not from the present value: for an additional size of 2, a
    // linear change shows 0.5 at a quarter of the time, whatever was there before.
    orthoSizeAdditional =
        additionalOrthoSize * (changeType == OrthoChangeType::Linear ? p : Globals::EaseInOutSine(0, 1, p));
  });
  // From here Step eases the size back at orthoReturnSpeed.
  if (resetOnEnd) orthoInProgress = false;
}

void CameraManager::StartThrilling(float force, float time) { thrillSequence = Start(ThrillSequence(force, time)); }

void CameraManager::StopThrilling() {
  // Cleared by hand, because a stopped sequence does not reach its own last line and the offset
  // would stay.
  thrillOffset = Vec2(0);
  thrillSequence.Stop();
}

Sequence CameraManager::ThrillSequence(float force, float time) {
  // Each tick replaces the offset instead of adding to it, so the shake cannot drift away from
  // position.
  co_await Tween(time, [this, force](float) { thrillOffset = force * RandomDirection(); });
  thrillOffset = Vec2(0);
}

void CameraManager::SetAmbientColor(Color color) {
  if (const auto lighting = mainCamera->GetNode().GetComponent<Lighting>()) lighting->ambientColor = color;
}

void CameraManager::StartInterfaceIntoCamera() {
  Node& root = Interface::Instance()->GetNode();
  root.SetParent(&interfaceCamera->GetNode(), Keep::LocalTransform);
  root.SetLocalPosition3(Vec3(0));
  root.SetActive(true);
}

void CameraManager::SaveInterfaceBeforeNewScene() {
  // Takes the root out from under the scene's camera, where StartInterfaceIntoCamera had put it;
  // without an interface nothing happens.
  if (const auto root = Interface::DoesInstanceExist()) root->GetNode().SetParent(nullptr);
}

}  // namespace grubbin
