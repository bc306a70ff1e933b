/*
 * Both quests test themselves in every update and complete in the first one that finds them ready;
 * an enemy list that is empty passes as all dead.
 */
#include "story/quests/polling_quests.h"

#include "enemies/enemy.h"
#include "world/world.h"

namespace grubbin {

void Quest_KillAllEnemies::OnUpdateQuest() {
  const auto isDead = [](const Ref<Enemy>& enemy) { return enemy->IsDead(); };
  if (IsReadyToComplete() && std::ranges::all_of(World::Instance()->enemiesOnTheMap, isDead)) MakeMeCompleted();
}

void Quest_WaitForState::OnUpdateQuest() {
  if (IsReadyToComplete()) MakeMeCompleted();
}

}  // namespace grubbin
