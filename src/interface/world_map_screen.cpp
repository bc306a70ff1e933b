/*
 * Opens the drawn map, holds play while it is up, and sends the hero to a chosen place. Show puts
 * up the markers and starts ShowSequence, which waits until isVisible turns false or, without fast
 * travel, until a click or the B button. The exit button and the markers close the map by calling
 * HideImmediately; the sequence then notices and gives play back. showInProgress outlasts
 * isVisible, and keeps a second sequence from starting during the closing.
 */
#include "interface/world_map_screen.h"

#include "core/globals.h"
#include "core/input_manager.h"
#include "core/sounds_for_tile_object.h"
#include "economy/coin_shop_slot.h"
#include "economy/recipe_screen.h"
#include "engine/base/problems.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "interface/interface.h"
#include "interface/play_state.h"
#include "interface/screen_effects.h"
#include "interface/world_map_markers.h"
#include "story/quest.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "worldmap";
constexpr std::string_view kExitToken = "main";
constexpr float kOpeningDelay = 0.15f;
constexpr float kShortestShow = 0.2f;
constexpr float kClosingTime = 0.2f;

}  // namespace

void WorldMapScreen::Describe(Fields& fields) {
  fields("meshSceneObject", meshSceneObject);
  fields("placePointsRoot", placePointsRoot);
  fields("markerSceneObject", markerSceneObject);
  fields("townfartMarkerTemplate", townfartMarkerTemplate);
  fields("questMarkerTemplate", questMarkerTemplate);
  fields("exitButton", exitButton);
  fields("farttownSlot", farttownSlot);
  fields("markerQuestOffset", markerQuestOffset);
}

void WorldMapScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, &WorldMapScreen::Reset);
  // The templates stay inactive so that only the copies made by AddMarker are seen.
  townfartMarkerTemplate->SetActive(false);
  questMarkerTemplate->SetActive(false);
  placePoints = placePointsRoot->Children();
  HideImmediately();
}

void WorldMapScreen::Reset() {
  HideImmediately();
  // Cleared here too, so that Show is not refused after a reset that interrupts the sequence.
  showInProgress = fadeInInProgress = false;
}

void WorldMapScreen::Update() {
  if (questMarkerMesh_)
    questMarkerMesh_->GetNode().SetLocalPosition(markerQuestOffset + Globals::GetTutorialHandLocalPosition(1));
}

void WorldMapScreen::Show(bool withFastTravel) {
  // A map that is still closing would never open again, and leave its exit button behind.
  if (showInProgress) return;
  isVisible = true;
  fastTravel = withFastTravel;
  Start(ShowSequence());
  // A map without fast travel gets no exit button, since WaitUntilClosed ends it on a click.
  if (fastTravel) {
    exitButton->Show(kExitToken);
    exitButton->RemoveEnableBlocker(kExitToken);
    AddTravelMarkers();
  }
  AddQuestMarker();
}

// Often runs twice for one closing, first from a button and then from ShowSequence, so each step
// here has to bear repeating.
void WorldMapScreen::HideImmediately() {
  meshSceneObject->SetActive(false);
  exitButton->Hide(kExitToken);
  exitButton->AddEnableBlocker(kExitToken);
  DestroyAll(townfartMarkers);
  if (questMarkerInstance) std::exchange(questMarkerInstance, nullptr)->Destroy();
  // Cleared along with the marker it belongs to, so that Update stops moving it.
  questMarkerMesh_ = nullptr;
  isVisible = false;
}

Ref<Node> WorldMapScreen::FindPlace(std::string_view chamberId) const {
  const auto found =
      std::ranges::find(placePoints, chamberId, [](const auto& place) -> std::string_view { return place->Name(); });
  return found == placePoints.end() ? nullptr : *found;
}

Ref<Node> WorldMapScreen::AddMarker(Ref<Node> markerTemplate, const Node& place) {
  // As a child of the map's node, the marker grows and disappears together with the map.
  const auto marker = Instantiate(markerTemplate, meshSceneObject);
  marker->SetPosition(place.Position());
  marker->SetActive(true);
  return marker;
}

void WorldMapScreen::AddTravelMarkers() {
  Ref<TownfartMarkerButton> first;
  for (const auto& place : placePoints) {
    // Each child of placePointsRoot needs this component, as it is used unchecked.
    const auto condition = place->GetComponent<TownfartMarkerCondition>();
    if (!condition->IsMarkerAccessible()) continue;
    const auto marker = AddMarker(townfartMarkerTemplate, *place)->GetComponent<TownfartMarkerButton>();
    marker->placePoint = place;
    townfartMarkers.push_back(marker);
    if (condition->selectOnStart) first = marker;
  }
  // The last accessible place with selectOnStart wins, otherwise the last marker added. With
  // markers A, B and C, a flag on A selects A, and no flag selects C. Without markers the
  // selection is emptied, so none is kept from an earlier map.
  TownfartMarkerButton::SetSelectedWithPad(first || townfartMarkers.empty() ? first : townfartMarkers.back());
}

void WorldMapScreen::AddQuestMarker() {
  const auto quest = QuestManager::GetCurrentQuest();
  const auto place = quest ? FindPlace(quest->worldMapChamber) : nullptr;
  if (!place) return;
  // Stored before the search for the picture, so a marker without one is still destroyed on
  // closing.
  questMarkerInstance = AddMarker(questMarkerTemplate, *place);
  questMarkerMesh_ = questMarkerInstance->Find<SpriteRenderer>("Mesh");
  if (!questMarkerMesh_) return ReportProblem("the world map's quest marker has no \"Mesh\"");
  questMarkerMesh_->sprite = quest->questIcon;
}

void WorldMapScreen::MarkCurrentPlace() {
  const auto place = FindPlace(CurrentChamberId());
  // In a chamber that is not on the map the marker is switched off; otherwise it would keep
  // showing the last place.
  markerSceneObject->SetActive(static_cast<bool>(place));
  if (place) markerSceneObject->SetPosition(place->Position());
}

Sequence WorldMapScreen::ShowSequence() {
  showInProgress = fadeInInProgress = true;
  StopHero();
  Player::Instance()->soundsForObject->Play("map");
  // The same token has to be given back to ReleasePlay and ShowHud below, on every way of closing.
  HoldPlay(kToken);
  HideHud(kToken);
  co_await Seconds(kOpeningDelay);

  MarkCurrentPlace();
  // The exit button works already.
  if (isVisible) co_await GrowInSequence(meshSceneObject, IngameInterface::Instance()->recipeScreen->fadeInTime);
  // Marker clicks are ignored up to this point. If the map was closed during the opening, the wait
  // below ends at once.
  fadeInInProgress = false;
  co_await WaitUntilClosed();

  // After a click or the B button the map is still visible, and this is what closes it.
  HideImmediately();
  PlayInterfaceSound("click");
  ShowHud(kToken);
  co_await Seconds(kClosingTime);
  StopHero();
  ReleasePlay(kToken);
  // Cleared last: a map opened during the closing delay would otherwise lose its hold on play to
  // the release above.
  showInProgress = false;
}

Sequence WorldMapScreen::WaitUntilClosed() {
  // The first 0.2 s after the growth ignore input, so an early click does not close the map at
  // once. With fast travel only isVisible ends the loop.
  for (float minTime = kShortestShow; isVisible;) {
    minTime -= kFrameTime;
    co_await NextFrame();
    const auto input = InputManager::Instance();
    if (!fastTravel && minTime <= 0 && (input->GetClickDown() || input->GetBButton())) co_return;
  }
}

void WorldMapScreen::OnTownfartMarkerClicked(std::string_view chamberId) {
  if (!fastTravel || fadeInInProgress || !isVisible) return;
  // Only a place with a marker on the current map is accepted.
  if (std::ranges::none_of(townfartMarkers, [&](const auto& marker) { return marker->GetChamberId() == chamberId; }))
    return;
  // This destroys the clicked marker, yet chamberId stays usable for the portal: the marker passes
  // the name held by its place's node, which remains.
  HideImmediately();
  Player::Instance()->StartCreatePortalSequence(chamberId);
}

void WorldMapScreen::TownfartRefund() { farttownSlot->Refund(); }

}  // namespace grubbin
