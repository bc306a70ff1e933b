#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "interface/ingame_button.h"

namespace grubbin {

class Quest;

/// A place that the hero can travel to, on the world map.
class TownfartMarkerButton : public IngameButton {
 public:
  void Describe(Fields& fields) override;
  void UpdateIngameButton() override;
  void OnClick() override;

  const std::string& GetChamberId() const { return placePoint->Name(); }
  static void SetSelectedWithPad(Ref<TownfartMarkerButton> marker) { *selectedWithPad = marker; }
  Ref<TownfartMarkerButton> LookForNearestWithDirection(Vec2 dir) const;

  static inline PerRun<Ref<TownfartMarkerButton>> selectedWithPad;
  static inline PerRun<bool> padPressed{false};

  float scaleUpSelected = 0.33f;

  Ref<Node> placePoint;

 private:
  void FollowPad();

  bool firstTimeUpdate_ = true;
  Vec2 startScale_;
  float startAnimTime_ = 0;
  float animTime_ = 0;
};

/// On a place of the world map, it decides whether the hero can travel there.
class TownfartMarkerCondition : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsMarkerAccessible() const;

  /// A quest's template.
  Ref<Quest> activeOnQuestCompletedOrNull;
  bool activeOnChamberVisited = true;
  bool selectOnStart = false;
};

class ExitButtonFromWorldMap : public IngameButton {
 public:
  void OnClick() override;
};

}  // namespace grubbin
