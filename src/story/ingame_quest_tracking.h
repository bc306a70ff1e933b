#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace grubbin {

class Quest;
class SpriteRenderer;
struct QuestTrackingEntry;

/// Marks one target of the current quest: its icon bobs over a target in view, and sits beside an arrow at the view's
/// edge otherwise. It is placed in world coordinates.
class IngameQuestTracking : public Component {
 public:
  /// After the camera has moved, or the arrow would trail it by a frame.
  static constexpr int kStepPriority = 1;

  void Describe(Fields& fields) override;
  void OnFirstActive() override;
  void LateUpdate() override;

  const std::shared_ptr<QuestTrackingEntry>& GetMyEntry() const { return myEntry; }
  void SetMyEntry(std::shared_ptr<QuestTrackingEntry> entry) { myEntry = std::move(entry); }
  void CleatMyEntry() { myEntry.reset(); }

  Ref<SpriteRenderer> iconSpriteRenderer;
  Ref<SpriteRenderer> arrowSpriteRenderer;
  float scaleWhenInDirectionMode = 0.5f;

  std::shared_ptr<QuestTrackingEntry> myEntry;

 private:
  bool ShouldShow() const;
  void FloatOver(Vec2 target);
  void PointFrom(Vec2 edge, Vec2 inwards);
  Vec2 ClearOfHud(Vec2 edge, Vec2 inwards) const;

  Vec2 trackingPosition_{0};
  Vec2 additionalOffset_{0};
  // A marker whose target crosses the view's edge glides to its new place for a moment.
  bool interpolationArrow_ = false;
  bool interpolationIcon_ = false;
  float interpolationArrowTimer_ = 0;
  float interpolationIconTimer_ = 0;
  Ref<Quest> questOld_;
};

}  // namespace grubbin
