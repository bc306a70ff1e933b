/*
 * Handles the world map's travel markers, the rule for which places get one, and the exit button.
 * With a pad, the marker in selectedWithPad reads the stick and the A button during its own
 * update, and a push hands the selection to a neighbour. A click passes the chamber id, which is
 * the name of the place's node, to WorldMapScreen.
 */
#include "interface/world_map_markers.h"

#include "core/input_manager.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "interface/play_state.h"
#include "interface/world_map_screen.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr float kGrowTime = 0.33f;
constexpr float kBreathSpeed = 6;
constexpr float kBreathDepth = 0.066f;
constexpr float kPadScale = 0.66f;
constexpr float kPadScaleUpSelected = 0.5f;
constexpr float kStickPushed = 0.5f;
constexpr float kStickReleased = 0.1f;
constexpr int kFurthestProbe = 20;

}  // namespace

void TownfartMarkerButton::Describe(Fields& fields) {
  IngameButton::Describe(fields);
  fields("scaleUpSelected", scaleUpSelected);
}

void TownfartMarkerButton::UpdateIngameButton() {
  const bool withPad = InputManager::IsPad();
  // The starting scale is read only once, because every update overwrites the node's scale.
  if (std::exchange(firstTimeUpdate_, false)) {
    startScale_ = GetNode().LocalScale() * (withPad ? kPadScale : 1);
    if (withPad) scaleUpSelected = kPadScaleUpSelected;
  }
  startAnimTime_ = StepProgress(startAnimTime_, kGrowTime);
  animTime_ += kBreathSpeed * kFrameTime;
  const float breath = kBreathDepth * std::sin(animTime_);
  // Width and height breathe in opposition, at most 0.934 by 1.066, about once a second. The last
  // factor grows the marker from nothing.
  const Vec2 scale = Vec2(1 - breath, 1 + breath) * startScale_ * std::sin(startAnimTime_ * kPi / 2);

  const bool selected = withPad && *selectedWithPad == this;
  // The selection adds to the scale instead of multiplying it: 0.66 becomes 1.16 with a pad.
  GetNode().SetLocalScale(selected ? scale + scaleUpSelected : scale);
  if (selected) FollowPad();
}

void TownfartMarkerButton::FollowPad() {
  const auto input = InputManager::Instance();
  const Vec2 stick = input->GetAnalogLeftStick(true);
  // One push moves one step: the stick must pass 0.5 and then drop below 0.1 before the next. The
  // flag is shared by the markers, so the newly selected one does not move on with the same push.
  if (*padPressed) {
    if (Length(stick) < kStickReleased) *padPressed = false;
  } else if (Length(stick) > kStickPushed) {
    *padPressed = true;
    if (const auto next = LookForNearestWithDirection(stick)) SetSelectedWithPad(next);
  } else if (input->GetAButton()) {
    OnClick();
  }
}

// The probes are ever larger circles that all touch this marker, so near ones win and the direction may be rough.
Ref<TownfartMarkerButton> TownfartMarkerButton::LookForNearestWithDirection(Vec2 dir) const {
  // With the stick to the right, a marker at (2, 2) is first found at step 3, being about 2.24
  // from the probe at (3, 0). Markers behind or exactly sideways never match. Within one circle
  // the order of the list decides.
  for (int step = 1; step <= kFurthestProbe; ++step) {
    const auto reach = static_cast<float>(step);
    const Vec2 probe = GetNode().Position() + Normalized(dir) * reach;
    for (const auto& marker : WorldMapScreen::Instance()->GetMarkers()) {
      if (marker != this && marker->IsVisible() && Distance(marker->GetNode().Position(), probe) < reach) return marker;
    }
  }
  return {};
}

void TownfartMarkerButton::OnClick() {
  if (IsVisible()) WorldMapScreen::Instance()->OnTownfartMarkerClicked(GetChamberId());
}

void TownfartMarkerCondition::Describe(Fields& fields) {
  fields("activeOnQuestCompletedOrNull", activeOnQuestCompletedOrNull);
  fields("activeOnChamberVisited", activeOnChamberVisited);
  fields("selectOnStart", selectOnStart);
}

bool TownfartMarkerCondition::IsMarkerAccessible() const {
  // The hero's own place is ruled out first, so even a debug run offers no journey to it.
  if (Name() == CurrentChamberId()) return false;
  if (activeOnChamberVisited && WorldGenerator::GetChamberLow(Name())) return true;
  const auto quest =
      activeOnQuestCompletedOrNull ? QuestManager::GetQuestWith(activeOnQuestCompletedOrNull->GetQuestId()) : nullptr;
  // A quest that is not set or not found counts as not completed.
  return (quest && quest->IsCompleted()) || IsDebugRun();
}

void ExitButtonFromWorldMap::OnClick() {
  if (!IsVisible() || IsPopupOpen()) return;
  const auto map = WorldMapScreen::Instance();
  if (!InputManager::IsPad()) map->TownfartRefund();
  map->Hide();
}

}  // namespace grubbin
