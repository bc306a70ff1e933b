#pragma once

#include <vector>

#include "core/singleton_behaviour.h"
#include "engine/render/texture.h"
#include "interface/ingame_button.h"

namespace grubbin {

/// The map of the present chamber, one pixel a tile, with marks for the hero, the doors and the quest.
class IngameMap : public SingletonBehaviour<IngameMap> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;
  void OnScreenResized() override { FitToChamber(); }

  /// Builds the picture over the next frames.
  void PrepareMapTexture();
  void SetVisible(bool visible);
  bool IsVisible() const { return isVisible; }
  /// In the picture's own space.
  static Vec2 GetPositionOnMapFrom(Vec2 worldPosition);

  Ref<SpriteRenderer> mapSpriteRenderer;
  Ref<Node> mapPivotSpriteRenderer;
  /// The chamber's floor plan in the colours of its ground, over the picture, which shows where the plan has gaps.
  Ref<SpriteRenderer> floorSpriteRenderer;
  Ref<SpriteRenderer> frameSpriteRenderer;
  Ref<SpriteRenderer> playerMarkSpriteRenderer;
  Ref<SpriteRenderer> doorMarkTemplate;
  Ref<SpriteRenderer> questMarkTemplate;
  bool isVisible = false;

  std::vector<Ref<SpriteRenderer>> doorSpriteRenderersList;
  std::vector<Ref<SpriteRenderer>> questsSpriteRenderersList;
  Texture mapTexture;
  bool preparingDone = false;
  bool firstViewUpdateQuestMarkers = true;
  float scale = 1;
  Vec2 offset;

 private:
  Sequence PrepareSequence();
  void FitToChamber();
  void MarkDoors();
  void MarkQuest();
  Ref<SpriteRenderer> AddMark(Ref<SpriteRenderer> markTemplate, Vec2 worldPosition);

  SequenceHandle prepareSequence_;
  /// The corners of the chamber that the picture shows, in cells.
  Vec2i mappedLow_;
  Vec2i mappedHigh_;
};

class IngameMapButton : public IngameButton {
 public:
  void UpdateIngameButton() override;
  void OnClick() override;
};

}  // namespace grubbin
