#pragma once

#include "story/quest.h"

namespace grubbin {

/// Is complete when the hero arrives in its chamber, which the camera may then tour.
class Quest_EnterChamber : public Quest {
 public:
  void Describe(Fields& fields) override;
  void OnGeneratedChamberQuest(const ChamberLow& chamberLow) override;

  /// The names of the world helpers that the camera visits.
  std::vector<std::string> showCameraHelpers;
  float timeToWaitAtHelper = 1;
  /// The way in needs this item, so a hero without it is given one.
  Ref<Item> shouldHaveItem;

 private:
  Sequence ShowHelpersSequence();
};

}  // namespace grubbin
