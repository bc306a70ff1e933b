#pragma once

#include "front_end/cutscenes/cutscene_player.h"

namespace grubbin {

/// The story's opening, between an empty slot and the first chamber.
class Intro : public CutscenePlayer {
 public:
  const CutsceneScript& Script() const override;
  void StartNext() override;

 private:
  Sequence StartNextSequence();
};

}  // namespace grubbin
