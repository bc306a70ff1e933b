/*
 * Completes the quest when a chamber is generated and the hero is in the quest's own, then runs a
 * camera tour if helpers are listed. The tour holds play and hides the HUD under one token, visits
 * the helpers in list order, flies back to where the camera began and only then lets go of both.
 */
#include "story/quests/quest_enter_chamber.h"

#include "chamber_objects/item.h"
#include "chamber_objects/tile_object_helper.h"
#include "engine/base/problems.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/play_state.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "showhelpers";
constexpr float kTourDelay = 2;
constexpr float kReturnSpeedUp = 2.5f;

Sequence MoveCamera(Vec2 target, float speedUp) {
  const auto camera = CameraManager::Instance();
  const float speed = camera->standardMoveToCharacterSpeed * speedUp;
  const float time = camera->GetCameraMoveTime(target, speed);
  camera->MoveCameraTo(target, speed, 0, false);
  // The wait is timed, so it has to be worked out from the same speed that the move is given.
  co_await Seconds(time);
}

}  // namespace

void Quest_EnterChamber::Describe(Fields& fields) {
  Quest::Describe(fields);
  fields("showCameraHelpers", showCameraHelpers);
  fields("timeToWaitAtHelper", timeToWaitAtHelper);
  fields("shouldHaveItem", shouldHaveItem);
}

void Quest_EnterChamber::OnGeneratedChamberQuest(const ChamberLow&) {
  // This comes before the chamber check, so the item is handed over whichever chamber was
  // generated. A hero who holds one already gets no second.
  if (shouldHaveItem && Player::HowManyItemsCollected(shouldHaveItem->elementId) == 0) {
    Player::AddItemToInventory(shouldHaveItem->elementId, 1);
  }
  if (!IsPlayerInChamber()) return;
  MakeMeCompleted();
  if (!showCameraHelpers.empty()) Start(ShowHelpersSequence());
}

Sequence Quest_EnterChamber::ShowHelpersSequence() {
  HoldPlay(kToken);
  HideHud(kToken);
  co_await Seconds(kTourDelay);

  const Vec2 start = MainCameraPosition();
  for (const std::string& name : showCameraHelpers) {
    const auto helper = World::Instance()->GetWorldHelper(name);
    if (!helper) {
      ReportProblem("The camera tour of '{}' finds no helper '{}'.", Name(), name);
      // The tour goes on with the next name. Leaving here instead would keep play held and the HUD
      // hidden.
      continue;
    }
    co_await MoveCamera(helper->GetPosition(), 1);
    co_await Seconds(timeToWaitAtHelper);
  }
  co_await MoveCamera(start, kReturnSpeedUp);

  CameraManager::Instance()->SendMoveEndEvent(false, 0);
  ShowHud(kToken);
  ReleasePlay(kToken);
}

}  // namespace grubbin
