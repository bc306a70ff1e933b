#pragma once

#include "front_end/cutscenes/cutscene_player.h"

// The endings. Each leads back to the title, and none changes the saved game.
namespace grubbin {

/// The end of the first chapter.
class Outro1 : public CutscenePlayer {
 public:
  const CutsceneScript& Script() const override;
};

/// Ten pictures of equal length, to the first one's words.
class Outro2 : public CutscenePlayer {
 public:
  const CutsceneScript& Script() const override;
};

/// The end of the whole story. It shows no hint: the first touch ends it.
class OutroFinal : public CutscenePlayer {
 public:
  const CutsceneScript& Script() const override;
  void Update() override;
};

}  // namespace grubbin
