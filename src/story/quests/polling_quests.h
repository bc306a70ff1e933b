#pragma once

#include "story/quest.h"

// The kinds that look every frame whether they are complete.
namespace grubbin {

/// Is complete when no enemy lives in the chamber in play, whichever that is. Cows count as enemies.
class Quest_KillAllEnemies : public Quest {
 public:
  void OnUpdateQuest() override;
};

/// Is complete at once: a link that only queues an interlude or changes the story line.
class Quest_WaitForState : public Quest {
 public:
  void OnUpdateQuest() override;
};

}  // namespace grubbin
