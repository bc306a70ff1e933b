/*
 * Lets a group of switches open door statues together. After generation each switch collects the
 * statues and the switches of its kind that share its id. While visible it then updates its
 * pressed state, and the one that finds the whole group pressed starts the sequence that locks
 * them all and opens the doors, with a camera trip if a statue asks for one. A switch without
 * statues stays idle.
 */
#include "chamber_objects/door_switch.h"

#include "chamber_objects/helpers.h"
#include "chamber_objects/tile_object_floor_poopstatue.h"
#include "core/input_manager.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "world/tile_object_button.h"
#include "world/tile_object_interface.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kAllPressedToken = "allpressed";
constexpr float kWaitAfterLocking = 0.4f;
constexpr float kWaitBeforeOpening = 0.4f;
constexpr float kTimeToWatch = 1.4f;

}  // namespace

void DoorSwitch::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("myButtonId", myButtonId);
}

void DoorSwitch::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &DoorSwitch::JoinGroup);
  onUpdateVisibleOnly.Add(this, &DoorSwitch::OnVisibleUpdate);
}

StoredKeys DoorSwitch::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject_Enviroment::GetSerializedDictionary(tile);
  keys.Write("myButtonId", myButtonId);
  return keys;
}

void DoorSwitch::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject_Enviroment::DeserializeFromDictionary(data);
  data.Read("myButtonId", myButtonId);
}

// Works on copies of the world's lists, taken once, so a statue or switch added later does not
// join.
void DoorSwitch::JoinGroup() {
  UpdateState();
  statues_ = World::Instance()->doorPoopStatuesObjects;
  std::erase_if(statues_, [this](const auto& statue) { return statue->connectedButtonsId != myButtonId; });
  group_ = AllOfMyKind();
  std::erase_if(group_, [this](const auto& member) { return member->myButtonId != myButtonId; });

  // The game may have been saved after the group was locked and before its doors opened.
  if (dead && std::ranges::all_of(group_, &DoorSwitch::dead)) OpenStatues(kStoredDeath);
}

// One poop at a time: a second is refused while the first is still on its way or at work.
bool DoorSwitch::CanSendPoopOnMe(Ref<TileObject>) { return canSendPoopsOnMe && poopsAttackingMe.empty(); }

void DoorSwitch::AddPoopAttacking(Ref<Poop> poop) {
  TileObject::AddPoopAttacking(poop);
  tileObjectInterface->SetEffortIconsShowFrame();
  // Each arrival starts the wait anew; when it runs out, OnVisibleUpdate sends the poops back,
  // unless SendsPoopsBack says no, as it does here with a pad.
  pressingTimer_ = buttonTileObject->timeToSendPoops;
}

bool DoorSwitch::SendsPoopsBack() const { return !InputManager::IsPad(); }

void DoorSwitch::OnVisibleUpdate() {
  if (statues_.empty()) return;
  // A locked switch counts as pressed with nothing on it.
  pressedDown = dead || IsHeldDown();
  if (pressedDown) {
    // The other members are judged by their own last visible frame. groupCompleted_, which the
    // sequence sets on all of them, keeps a second member from starting it again.
    if (!dead && !groupCompleted_ && std::ranges::all_of(group_, &DoorSwitch::pressedDown)) Start(AllPressedSequence());
    if (SendsPoopsBack() && CountDown(pressingTimer_, GameDeltaTime())) SendPoopsBack(*this, true);
  }
  UpdateState();
}

Sequence DoorSwitch::AllPressedSequence() {
  for (const Ref<DoorSwitch>& member : group_) {
    member->groupCompleted_ = true;
    member->Kill();
  }
  co_await Seconds(kWaitAfterLocking);
  // One statue with withCameraMove is enough for the trip. With no statues none_of is true, so the
  // division below never meets a size of 0.
  if (std::ranges::none_of(statues_, &TileObject_FloorPoopstatue::withCameraMove)) {
    OpenStatues({});
    co_return;
  }

  Vec2 middle(0);
  // Each position is divided before it is added, which gives the mean: statues at x 2 and 6 add 1
  // and 3, so the camera goes to 4.
  for (const auto& statue : statues_) middle += statue->GetPosition() / static_cast<float>(statues_.size());
  const Ref<CameraManager> camera = CameraManager::Instance();
  // Input and pause stay blocked until the removal at the end, which must use the same token.
  Player::Instance()->AddInputAndPauseBlocker(kAllPressedToken);
  camera->MoveCameraTo(middle, camera->standardMoveToCharacterSpeed);
  co_await camera->WaitForOnlyMoveEnd();
  co_await Seconds(kWaitBeforeOpening);
  OpenStatues({});
  co_await Seconds(kTimeToWatch);
  camera->SendMoveEndEvent();
  Player::Instance()->RemoveInputAndPauseBlocker(kAllPressedToken);
}

// The options tell a door opened in play, which gets the defaults, from one that was already due
// to open when the game was saved.
void DoorSwitch::OpenStatues(DeathOptions options) {
  for (const auto& statue : statues_) statue->Kill(nullptr, options);
}

}  // namespace grubbin
