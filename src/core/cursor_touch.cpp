/*
 * Turns pointer input into marks on the screen. OnCreated places and sizes the parts, Update
 * stores the clicked point in world units, and LateUpdate draws the touch or release marks from
 * that stored point, or passes control to StepPadAim when a pad is used. The joystick is driven
 * separately through SetJoystickTouched, which works from the screen position it is given.
 */
#include "core/cursor_touch.h"

#include "core/input/screens_in_front.h"
#include "core/input_manager.h"
#include "economy/wheel_of_fartune_screen.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_popup.h"
#include "interface/selection_marker.h"
#include "interface/world_map_screen.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kReferenceDpi = 170;
constexpr float kJoystickScale = 0.54f;
constexpr float kFrameWidthInJoystickSizes = 1.35f;

// Each of these screens may not exist yet, so its instance is tested before its state is read.
bool IsJoystickCovered() {
  const auto popup = IngamePopup::DoesInstanceExist();
  const auto map = WorldMapScreen::DoesInstanceExist();
  const auto wheel = WheelOfFartuneScreen::DoesInstanceExist();
  return IsTalkOrMenuInFront() || (popup && popup->showInProgress) || (map && map->IsVisible()) ||
         (wheel && wheel->visible);
}

}  // namespace

void CursorTouch::Describe(Fields& fields) {
  fields("spriteRendererTouch", spriteRendererTouch);
  fields("groundMarker", groundMarker);
  fields("aimMarker", aimMarker);
  fields("touchShadowSceneObject", touchShadowSceneObject);
  fields("joystickFrameSceneObject", joystickFrameSceneObject);
  fields("joystickHandleSceneObject", joystickHandleSceneObject);
}

void CursorTouch::OnCreated() {
  SetUpJoystick();
  ShowTouchSprite(false);
  // Read before ShowTouch first moves the shadow, while the node still has the offset it was set
  // up with.
  touchShadowOffsetY = touchShadowSceneObject->LocalPosition().y;
  // The hero must exist by now, since the marker becomes a child of the hero's node, one tile to
  // the right.
  aimMarker->GetNode().SetParent(&Player::Instance()->GetNode());
  aimMarker->GetNode().SetLocalPosition3({World::tileSize, 0, 0});
  SingletonBehaviour::OnCreated();
}

void CursorTouch::SetUpJoystick() {
  // A density of 0 or less is replaced by the reference, which gives the plain scale of 0.54. The
  // square root softens growth: 680 dpi is four times the reference but only doubles the scale, to
  // 1.08.
  const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : kReferenceDpi;
  const float scale = kJoystickScale * std::sqrt(dpi / kReferenceDpi);
  ShowJoystick(false);
  for (const Ref<Node>& part : {joystickFrameSceneObject, joystickHandleSceneObject}) {
    part->SetParent(&CameraManager::Instance()->interfaceCamera->GetNode());
    part->SetLocalScale(scale);
  }
  const Ref<SpriteRenderer> frame = joystickFrameSceneObject->GetComponentInChildren<SpriteRenderer>();
  // The frame is wider than the drag range by a factor of 1.35: a sprite 2.5 units wide at scale
  // 0.54 measures 1.35, which gives a joystickSize of 1.
  joystickSize = frame->sprite.Size().x * scale / kFrameWidthInJoystickSizes;
}

void CursorTouch::Update() {
  const Ref<InputManager> input = InputManager::Instance();
  // Without a click the last point is kept, and ShowRelease puts the ground marker there.
  if (!input->GetClick()) return;

  const Ref<CameraManager> cameras = CameraManager::Instance();
  const Vec2 centre = cameras->mainCamera->GetNode().Position();
  const float zoom = cameras->mainCamera->HalfSize().y / cameras->interfaceCamera->HalfSize().y;
  // Rescales the click's offset from the view centre by the ratio of the two cameras. If the main
  // camera shows twice the height, a click 3 units right of the centre lands 6 units right of it
  // in the world.
  touchPos = centre + (input->GetClickPosition() - centre) * zoom;
  touchPosTiled = World::GetPositionAlignedToTiles(touchPos);

  const float inFront = touchPos.x / -1000 - 5;
  touchPosForShadow = {touchPos.x, touchPos.y + touchShadowOffsetY, Tile::CalculateZ(touchPos.x, touchPos.y, inFront)};
}

void CursorTouch::LateUpdate() {
  if (World::Instance()->IsConversationInProgress() || !Player::Instance()->IsInputEnabled() ||
      PlayerUserInterface::Instance()->IsPoopingInProgress(true)) {
    aimMarker->Hide();
    aimMarker->spriteRenderer->SetEnabled(false);
    ShowTouchSprite(false);
    return;
  }

  const Ref<InputManager> input = InputManager::Instance();
  if (input->inputType == InputType::Pad) return StepPadAim();
  const bool tapToMove = input->inputType == InputType::Touch;
  if (tapToMove && input->GetClick()) ShowTouch();
  if (input->GetClickUp()) ShowRelease(tapToMove);
}

void CursorTouch::ShowTouchSprite(bool shown) { spriteRendererTouch->GetNode().SetActive(shown); }

void CursorTouch::ShowTouch() {
  ShowTouchSprite(true);
  spriteRendererTouch->GetNode().SetPosition3({touchPos, 0});
  touchShadowSceneObject->SetPosition3(touchPosForShadow);
}

void CursorTouch::ShowRelease(bool withGroundMarker) {
  ShowTouchSprite(false);
  // A selected object takes precedence over the ground, even if it ends up showing no marker.
  if (cursorSelectedTileObject) return CursorSelectedShowMarker();
  if (!withGroundMarker || IngameInterface::Instance()->IsAnyButtonClicked(true)) return;
  if (!PlayerUserInterface::Instance()->IsInMove()) return;
  groundMarker->GetNode().SetPosition3(touchPosForShadow);
  groundMarker->ShowOnGround();
}

bool CursorTouch::IsInteractionToAttack() const {
  return cursorSelectedTileObject && cursorSelectedTileObject->selectionMarker &&
         cursorSelectedTileObject->canSendPoopsOnMe;
}

void CursorTouch::CursorSelectedShowMarker() {
  const Ref<TileObject> selected = cursorSelectedTileObject;
  if (!selected || !selected->selectionMarker || selected->canSendPoopsOnMe) return;
  using enum SelectionMarker::Type;
  // Objects that poops can be sent at have already returned, so an enemy that gets this far cannot
  // be attacked now.
  selected->selectionMarker->ShowUnderTileObjectWith(selected->myEnemy ? NotPossible : TileObjectInteraction);
}

void CursorTouch::ShowJoystick(bool shown) {
  joystickFrameSceneObject->SetActive(shown);
  joystickHandleSceneObject->SetActive(shown);
}

void CursorTouch::SetJoystickTouched(Vec2 screenPosition, bool forceHide, bool timerWaited) {
  const Ref<InputManager> input = InputManager::Instance();
  const bool wanted = timerWaited || Length(input->GetAnalogLeftStick(false)) > kStickThreshold;
  // Waiting or pushing past the threshold asks for the joystick, but forceHide and a covering
  // screen both overrule that.
  ShowJoystick(!forceHide && wanted && !IsJoystickCovered());
  if (!IsJoystickVisible()) return;

  const Vec2 halfView = CameraManager::Instance()->interfaceCamera->HalfSize();
  // Maps the screen to -1..1 and then to the interface camera's half size: three quarters of the
  // width becomes 0.5, halfway from the centre to the right edge. The result is local to that
  // camera, the parent set in SetUpJoystick.
  const Vec2 centre = (screenPosition / Screen::Size() * 2.0f - 1.0f) * halfView;
  joystickFrameSceneObject->SetLocalPosition(centre);
  joystickHandleSceneObject->SetLocalPosition(centre + joystickSize * input->GetOnScreenTouchJoystickDirection());
}

}  // namespace grubbin
