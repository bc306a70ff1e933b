/*
 * Turns touches, the on-screen stick and the pad into the hero's walks and into actions on the
 * objects he points at, and creates new poops. Each frame Update picks the step for the current
 * input type; that step refreshes touchPosition and tileObjectSelected, and may then pass the
 * object to InvokeActionOnTileObject, which sends poops, stops him or starts a walk. The steps
 * share a block timer that sending restarts, so that hasty taps right after it don't walk him off.
 */
#include "hero/player_user_interface.h"

#include "chamber_objects/recipe.h"
#include "core/area_query.h"
#include "core/cursor_touch.h"
#include "core/input_manager.h"
#include "enemies/enemy.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/resources/fields.h"
#include "hero/objects_around.h"
#include "hero/player.h"
#include "hero/upgrades.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "story/conversation_manager.h"

namespace grubbin {
namespace {

/// In tiles around the touched one, which is enough for the largest object.
constexpr int kSelectionRange = 5;
// In world units, with the camera's own movement taken out. A finger that travels less than this
// between press and release has tapped.
constexpr float kLongestTapTravel = 0.33f;
constexpr float kShortestDrag = 0.1f;
constexpr float kHoldTime = 0.5f;
constexpr float kJoystickHoldTime = 0.2f;
constexpr float kJoystickDeadZone = 0.25f;
constexpr float kPadSendInterval = 0.2f;
constexpr float kPadTargetMemory = 0.2f;

bool IsCameraAway() { return CameraManager::Instance()->moveInProgress; }

}  // namespace

void PlayerUserInterface::Describe(Fields& fields) {
  fields("touchClickMushingBlockTotalTime", touchClickMushingBlockTotalTime);
  fields("autoAimRadus", autoAimRadus);
  fields("playerOffsetInRelationToTouchY", playerOffsetInRelationToTouchY);
}

void PlayerUserInterface::OnCreated() {
  playerMoving = GetNode().GetComponent<PlayerMoving>();
  playerActions = GetNode().GetComponent<PlayerActions>();
  SingletonBehaviour::OnCreated();
}

void PlayerUserInterface::Update() {
  if (!IngameInterface::DoesInstanceExist()) return;
  const InputType type = InputManager::Instance()->inputType;
  // Runs ahead of the checks below, so that the stick is also hidden while the hero is dead or the
  // camera is away.
  if (type == InputType::TouchJoystick) StepJoystick();

  const Ref<Player> hero = Player::Instance();
  if (hero->playerDead || !hero->IsInputEnabled() || hero->IsGamePlayPaused() || IsCameraAway()) return;
  if (type == InputType::Pad) StepPad();
  if (type == InputType::Touch) StepTouch();
  playerActions->CollectingUpdate();
}

void PlayerUserInterface::StepTouch() {
  clickMushingBlockTimer_ -= kFrameTime;
  touchClickDownTimer_ -= kFrameTime;
  UpdateTouchPositionAndSelectedTileObject(false);

  // A press on a button also swallows the frame after it, which may be that of its release.
  if (std::exchange(nextUpdateIgnore_, false)) return;
  nextUpdateIgnore_ = IngameInterface::Instance()->IsAnyButtonClicked(true);
  if (nextUpdateIgnore_) return;

  const Ref<InputManager> input = InputManager::Instance();
  if (input->GetClickUp()) {
    OnTouchReleased();
    return;
  }
  if (input->GetClickDown()) {
    ProlongBlockOnPress();
    touchClickDownTimer_ = kHoldTime;
    clickStartPos_ = TouchRelativeToCamera();
  }
  // A finger that rests within 0.1 may still become a tap, so he follows it only once it has moved
  // farther or been down for half a second. The ranges overlap: after a travel of 0.2 he is
  // already walking, yet the release still counts as a tap.
  const bool steering = Distance(clickStartPos_, TouchRelativeToCamera()) > kShortestDrag || touchClickDownTimer_ < 0;
  if (input->GetClick() && steering && MayStartWalk()) PlayerMove(WalkTargetUnderCursor(), nullptr, false);
}

void PlayerUserInterface::OnTouchReleased() {
  // Compares with the press position: 0.2 acts on the touched object, while 0.5 ends a drag and
  // halts him.
  if (Distance(clickStartPos_, TouchRelativeToCamera()) < kLongestTapTravel) {
    Select(tileObjectSelected);
    InvokeActionOnTileObject(tileObjectSelected);
  } else {
    Select(nullptr);
    InvokeActionOnTileObject(nullptr);
    // Has to come last, since the call before it can itself start a walk to the cursor.
    PlayerUserInterfaceStopMove(true);
  }
}

bool PlayerUserInterface::UpdateJoystickVisibility() {
  const Ref<InputManager> input = InputManager::Instance();
  // Either sign is enough: a finger held for 0.2 seconds, or a push of at least 0.25. The timer is
  // read before this frame's time is added below, and it drops to 0 as soon as the stick is
  // inactive.
  const bool grabbed = joystickTouchTimer_ >= kJoystickHoldTime ||
                       Length(input->GetOnScreenTouchJoystickDirection()) >= kJoystickDeadZone;
  const bool visible =
      grabbed && !IsCameraAway() && ConversationManager::IsEndOfConversation() && !Player::Instance()->playerDead;
  CursorTouch::Instance()->SetJoystickTouched(visible ? input->GetTouchJoystickStartPosition() : Vec2(0), !visible,
                                              visible);
  joystickTouchTimer_ = input->IsTouchJoystickActive() ? joystickTouchTimer_ + kFrameTime : 0;
  return visible;
}

void PlayerUserInterface::StepJoystick() {
  const Ref<InputManager> input = InputManager::Instance();
  clickMushingBlockTimer_ -= kFrameTime;
  if (UpdateJoystickVisibility()) {
    // Ends a walk already under way, so that it doesn't compete with the stick for his direction.
    if (IsInMove()) PlayerUserInterfaceStopMove(true);
    playerMoving->JoystickMove(input->GetAnalogLeftStick(true));
  }
  UpdateTouchPositionAndSelectedTileObject(false);

  if (input->GetClickUp()) {
    // Pushes are passed on above only while the stick is visible, so the release sends the zero
    // push itself.
    playerMoving->JoystickMove(Vec2(0));
    if (tileObjectSelected && !IngameInterface::Instance()->IsAnyButtonClicked(false)) {
      Select(tileObjectSelected);
      InvokeActionOnTileObject(tileObjectSelected);
    }
  } else if (input->GetClickDown()) {
    ProlongBlockOnPress();
  } else if (!input->GetClick()) {
    Select(nullptr);
  }
}

void PlayerUserInterface::StepPad() {
  clickMushingBlockTimer_ -= kFrameTime;
  padSendTimer_ -= kFrameTime;
  // Forced, because a pad has no press on the screen that would refresh the selection.
  UpdateTouchPositionAndSelectedTileObject(true);
  Select(tileObjectSelected);

  if (InputManager::Instance()->GetRTButton()) {
    SendPoopsWithPad();
  } else {
    // The target outlives the button by about 0.2 seconds, so letting go briefly and pressing
    // again can carry on with the same one.
    if (manualTileObjectTimer_ > kPadTargetMemory) manualTileObjectSendPoops_ = nullptr;
    // Lets the next press send at once instead of waiting out the interval.
    padSendTimer_ = 0;
    manualTileObjectTimer_ += kFrameTime;
  }
  playerMoving->JoystickMove(InputManager::Instance()->GetAnalogLeftStick(true));
}

void PlayerUserInterface::SendPoopsWithPad() {
  const Ref<CursorTouch> cursor = CursorTouch::Instance();
  if (!cursor->autoAim) manualTileObjectSendPoops_ = tileObjectSelected;
  manualTileObjectTimer_ = 0;
  if (padSendTimer_ > 0) return;
  // Set before a target is looked for, so a frame that finds none also waits 0.2 seconds for the
  // next try.
  padSendTimer_ = kPadSendInterval;

  // Without auto aim the two were made equal above, so a search runs only when nothing is
  // selected. With it, a search also runs when the selection has moved off the remembered target.
  // If the search finds nothing, the selection stays as it was.
  if (!manualTileObjectSendPoops_ || manualTileObjectSendPoops_ != tileObjectSelected) {
    if (const Ref<TileObject> found = FindAutoAimTarget()) Select(found);
    manualTileObjectSendPoops_ = tileObjectSelected;
  }
  if (!tileObjectSelected || !tileObjectSelected->canSendPoopsOnMe) return;
  cursor->SetAutoAimWithTileObject(tileObjectSelected, false);
  cursor->CursorSelectedShowMarker();
  InvokeActionOnTileObject(tileObjectSelected);
}

Ref<TileObject> PlayerUserInterface::FindAutoAimTarget() const {
  const auto look = [this](bool forEnemies) {
    return Globals::IsStandAround(nullptr, GetNode().Position(), autoAimRadus,
                                  {.lookForEnemies = forEnemies,
                                   .lookForTileObjectsThatCanBeHurted = !forEnemies,
                                   .optimization = Globals::OptimizationType::OneClosestMulCosToPlayerAngleInstanceOnly,
                                   .rangeTestType = Globals::RangeTestType::TryRaycast,
                                   .fromPlayer = true});
  };
  // Enemies come first: other objects are searched only if no enemy is found, even when one of
  // them is closer. Null means that neither search found anything.
  if (const auto enemies = look(true).enemies; !enemies.empty()) return enemies.front();
  const auto objects = look(false).tileObjects;
  return objects.empty() ? nullptr : objects.front();
}

void PlayerUserInterface::Select(Ref<TileObject> object) {
  tileObjectSelected = object;
  CursorTouch::Instance()->SetCursorSelectedTileObject(object);
}

void PlayerUserInterface::ProlongBlockOnPress() {
  // Renews a block that is still running but never starts one, so rapid tapping keeps him in place
  // until a pause outlasts the full time.
  if (clickMushingBlockTimer_ > 0) clickMushingBlockTimer_ = touchClickMushingBlockTotalTime;
}

// The timer runs on below zero, and at exactly 0 it still blocks.
bool PlayerUserInterface::MayStartWalk() const { return clickMushingBlockTimer_ < 0 && !IsPoopingInProgress(); }

Vec2 PlayerUserInterface::WalkTargetUnderCursor() const {
  return Vec2(CursorTouch::Instance()->touchPosForShadow) + Vec2(0, playerOffsetInRelationToTouchY);
}

// Taking the camera out keeps its scrolling from counting as finger travel: if camera and touch
// position both shift by 0.5, the difference stays the same.
Vec2 PlayerUserInterface::TouchRelativeToCamera() const { return touchPosition - Camera::Main()->GetNode().Position(); }

void PlayerUserInterface::UpdateTouchPositionAndSelectedTileObject(bool forceClick) {
  const Ref<InputManager> input = InputManager::Instance();
  // Without a press the last position and object are kept, for a release to act on.
  if (!(forceClick || input->GetClick()) || !Player::Instance()->IsInputEnabled()) return;
  const Ref<CursorTouch> cursor = CursorTouch::Instance();
  touchPosition = Vec2(cursor->touchPosForShadow) - Vec2(0, cursor->touchShadowOffsetY);
  tileObjectSelected = GetActiveTileObject(touchPosition);
  // How far a finger travels counts at the world's scale, which a window narrower than the interface shows larger.
  if (!tileObjectSelected) touchPosition = WorldPointUnder(input->GetClickPosition());
}

Ref<TileObject> PlayerUserInterface::GetActiveTileObject(Vec2 touchPos) {
  Ref<TileObject> nearest;
  float nearestDistance = std::numeric_limits<float>::max();
  std::vector<Ref<TileObject>> enemies;
  for (const Ref<TileObject>& object : ObjectsAround(World::GetTiledPosition(touchPos), kSelectionRange)) {
    if (!object->isVisible || !object->IsEnable() || !object->IsClickedOnTileObject(touchPos)) continue;
    const float distance = Distance(touchPos, object->GetTrueColliderPosition());
    // On a tie the object met first stays.
    if (distance >= nearestDistance) continue;
    nearest = object;
    nearestDistance = distance;
    if (object->myEnemy) enemies.push_back(object);
  }
  // A collected enemy is returned even if a plain object ended up nearer. Between several, their
  // own positions decide, not the collider positions used in the loop.
  if (enemies.empty()) return nearest;
  return std::ranges::min(enemies, {},
                          [touchPos](const auto& enemy) { return Distance(touchPos, enemy->GetPosition()); });
}

void PlayerUserInterface::InvokeActionOnTileObject(Ref<TileObject> object) {
  if (object && object->canSendPoopsOnMe) {
    clickMushingBlockTimer_ = touchClickMushingBlockTotalTime;
    // He goes idle only if he isn't pooping, as the idle animation would otherwise replace that
    // one.
    PlayerUserInterfaceStopMove(!IsPoopingInProgress());
    object->OnTouchUp(InputManager::Instance()->GetClicksCount());
  } else if (object && object->myEnemy) {
    // An enemy that can't be sent at only halts him; he doesn't walk up to it.
    PlayerUserInterfaceStopMove(true);
  } else if (MayStartWalk()) {
    PlayerMove(object ? object->GetPosition() : WalkTargetUnderCursor(), object);
  }
  // Cleared so that the same object isn't acted on again before the next refresh selects one. The
  // parameter is a reference of its own, so callers may pass this very field.
  tileObjectSelected = nullptr;
}

Sequence PlayerUserInterface::PoopingSequence(Ref<Recipe> currentRecipe, bool firstPoop) {
  co_await Start(playerActions->PoopAnimationSequence(currentRecipe, firstPoop));
}

float PlayerUserInterface::GetThisPoopingTime(bool firstPoop) const {
  return firstPoop ? GetFirstPoopingTime() : UpgradeValue("PoopingTime");
}

Ref<Poop> PlayerUserInterface::MakePoopWith(Ref<Recipe> recipe, bool generateChamber) {
  return MakePoopWith(recipe->GetProductId(), generateChamber);
}

Ref<Poop> PlayerUserInterface::MakePoopWith(std::string_view id, bool generateChamber) {
  return MakePoopWith(id, generateChamber, Player::Instance()->GetAnusTransform()->Position());
}

Ref<Poop> PlayerUserInterface::MakePoopWith(std::string_view id, bool generateChamber, Vec2 startPosition) {
  const Ref<World> world = World::Instance();
  // Checked before anything is created, so an unknown id leaves the world unchanged. Callers have
  // to expect null.
  if (!world->GetTemplateWithId<Poop>(id)) {
    LogError("There is no poop called \"{}\".", id);
    return nullptr;
  }
  const Ref<Player> hero = Player::Instance();
  hero->UpdateTileUnder();
  // Read after the update above, so that the cell is current. The older tile is preferred, and one
  // of the two has to be set.
  const Vec2i cell = (hero->playerTileParentOld ? hero->playerTileParentOld : hero->playerTileParent)->GetCell();
  const Ref<TileObject> poop = world->CreateTileObjectIngame(cell.x, cell.y, id, generateChamber);
  // The cell only says where the object is created; it is then moved to the exact start position,
  // which may lie elsewhere.
  poop->SetPosition(startPosition);
  return poop->myPoop;
}

}  // namespace grubbin
