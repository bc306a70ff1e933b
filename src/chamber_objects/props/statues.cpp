/*
 * Ties two statues to what stands around them: one covers a floor button on its tile until it is
 * smashed, the other revives slain enemies near it while a quest is active. Both put their work
 * off until the chamber is generated or the scene starts, because they need other objects to be in
 * place.
 */
#include "chamber_objects/props/statues.h"

#include "chamber_objects/tile_object_floor_button.h"
#include "enemies/enemy.h"
#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/world.h"

namespace grubbin {

void TileObject_StatueElfassBroken::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &TileObject_StatueElfassBroken::OnGeneratedDelegate);
}

void TileObject_StatueElfassBroken::OnGeneratedDelegate() {
  const auto& neighbours = tileParent->tileObjects;
  const auto button = std::ranges::find_if(
      neighbours, [](const Ref<TileObject>& object) { return static_cast<bool>(object.As<TileObject_FloorButton>()); });
  if (button == neighbours.end()) {
    ReportProblem("{} has no floor button under it.", elementId);
    return;
  }

  buttonUnder_ = *button;
  if (dead) {
    // Calls the base sequence, not the override: the button was not hidden on this path and needs
    // no showing.
    Start(TileObject::PlayDeadSequence(nullptr, kStoredDeath));
  } else {
    ShowButton(false);
  }
}

Sequence TileObject_StatueElfassBroken::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  // The button appears only after the base death sequence has ended.
  co_await TileObject::PlayDeadSequence(perpetrator, options);
  meshSceneObject->SetActive(false);
  ShowButton(true);
}

void TileObject_StatueElfassBroken::ShowButton(bool shown) {
  buttonUnder_->SetVisible(shown);
  buttonUnder_->SetEnable(shown);
}

void TileObject_StatueQueen::OnEnviromentAwake() {
  onGenerated.Add(this, [this] { SetEnable(QuestManager::IsActive(QuestId::kFindRecipe)); });
  // By then every enemy has replayed its stored death.
  onSceneStart.Add(this, &TileObject_StatueQueen::ReviveGuards);
}

void TileObject_StatueQueen::ReviveGuards() {
  constexpr float kReach = 8;
  if (!QuestManager::IsActive(QuestId::kFindRecipe)) return;
  // Loops over a copy, so that a respawn may change the world's list meanwhile.
  for (const Ref<Enemy>& enemy : Snapshot(World::Instance()->enemiesOnTheMap)) {
    // Measured to the enemy's rim: with a `distanceAroundMe` of 1, it is revived from less than 9
    // away.
    if (enemy->dead && Distance(GetPosition(), enemy->GetPosition()) < kReach + enemy->distanceAroundMe)
      enemy->RespawnEnemy();
  }
}

}  // namespace grubbin
