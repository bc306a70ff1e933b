#pragma once

#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

class CoinShopSlot;
class SpriteRenderer;
class ExitButtonFromWorldMap;
class TownfartMarkerButton;

/// The drawn map of the world, with the hero's place and the quest's. For fast travel it also has a marker on every
/// place that he may go to.
class WorldMapScreen : public SingletonBehaviour<WorldMapScreen> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  void Show(bool withFastTravel);
  void Hide() { HideImmediately(); }
  void HideImmediately();
  void OnTownfartMarkerClicked(std::string_view chamberId);
  void TownfartRefund();
  bool IsVisible() const { return isVisible; }
  const std::vector<Ref<TownfartMarkerButton>>& GetMarkers() const { return townfartMarkers; }

  Ref<Node> meshSceneObject;
  /// Its children are the places, each named by its chamber id.
  Ref<Node> placePointsRoot;
  Ref<Node> markerSceneObject;
  Ref<Node> townfartMarkerTemplate;
  Ref<Node> questMarkerTemplate;
  Ref<ExitButtonFromWorldMap> exitButton;
  Ref<CoinShopSlot> farttownSlot;
  Vec2 markerQuestOffset;

  std::vector<Ref<Node>> placePoints;
  Ref<Node> questMarkerInstance;
  std::vector<Ref<TownfartMarkerButton>> townfartMarkers;
  bool isVisible = false;
  bool fastTravel = false;
  bool showInProgress = false;
  bool fadeInInProgress = false;

 private:
  Sequence ShowSequence();
  Sequence WaitUntilClosed();
  void AddTravelMarkers();
  void AddQuestMarker();
  void MarkCurrentPlace();
  Ref<Node> FindPlace(std::string_view chamberId) const;
  Ref<Node> AddMarker(Ref<Node> markerTemplate, const Node& place);
  void Reset();

  /// The picture of the quest marker, which bobs like the tutorial's hand.
  Ref<SpriteRenderer> questMarkerMesh_;
};

}  // namespace grubbin
