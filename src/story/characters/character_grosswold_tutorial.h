#pragma once

#include <string>
#include <vector>

#include "story/character.h"

namespace grubbin {

class TileObject_StartExit;

/// The angry farmer of the first field. He scolds the hero, leaves through the hole and shuts it behind him until the
/// crawlers are dead.
class Character_GrosswoldTutorial : public Character {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;

  void DestroyInvisibleBarriers();

  std::string textOnAppear;

 private:
  void OnGeneratedDelegate();
  void OnUpdateDelegate();
  Sequence OnAppearingSequence();
  Sequence OpenGatesAfterKillAllSpidersSequence();
  void ResizeScarecrowLight(float size, float seconds) const;

  std::vector<Ref<TileObject>> helpersActivatingGrosswold_;
  std::vector<Ref<TileObject>> helpersToDestroyOnAction_;
  Ref<TileObject_StartExit> exitHole_;
  bool appearingDone_ = false;
};

}  // namespace grubbin
