/*
 * Shows a caged dog while his rescue quest is active and turns the breaking of the cage into a run
 * home. Generation chooses between the wreck, the cage with its guards revived, and nothing at
 * all. Stepping on the trigger tile plays the barking once; the kill handler shows the wreck and
 * starts a sequence in which a newly created dog leads the hero to the exit. run_ holds that
 * sequence so that leaving the scene can stop it.
 */
#include "story/characters/character_rufus_caged.h"

#include "chamber_objects/tile_object_helper.h"
#include "core/animation_framework.h"
#include "enemies/enemy.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/play_state.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/staging.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kGuardRange = 8;
constexpr float kBeforeBarking = 0.4f;
constexpr float kFarthestLead = 5;

// Walks the dog to the goal and pauses whenever the hero is more than 5 away: at 5.2 he stops and
// idles, at 5 he sets off again. Both references are taken by value, because the coroutine lives
// on across its waits.
Sequence LeadHeroTo(Ref<TileObject> dog, Ref<Node> goal) {
  const auto isHeroNear = [dog] {
    return Distance(dog->GetPosition(), Player::Instance()->GetPosition()) <= kFarthestLead;
  };
  const auto isAtGoal = [dog, goal] { return Distance(dog->GetPosition(), goal->Position()) <= dog->distanceAroundMe; };

  Staging::StartWalk(dog, goal);
  while (dog->IsInMove() && !isAtGoal()) {
    if (!isHeroNear()) {
      dog->StopMove();
      Staging::Loop(dog, "idle");
      co_await Until(isHeroNear);
      // StopMove ended the walk, so it has to be started anew before the loop tests IsInMove
      // again, or the lead would end short of the goal.
      Staging::StartWalk(dog, goal);
    }
    // Gives the frame back; without it the loop would spin while the dog stands still.
    co_await NextFrame();
  }
  co_await dog->WaitForTileObjectMove();
}

}  // namespace

void Character_RufusCaged::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("spriteRendererCageFront", spriteRendererCageFront);
  fields("spriteRendererCageBack", spriteRendererCageBack);
}

void Character_RufusCaged::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, &Character_RufusCaged::OnGeneratedDelegate);
  onUpdateGeneric.Add(this, &Character_RufusCaged::OnUpdateDelegate);
  onKilled.Add(this, &Character_RufusCaged::OnKilledDelegate);
  onSceneExit.Add(this, [this] { run_.Stop(); });
}

void Character_RufusCaged::SetVisible(bool visible, bool visibleOnScreen) {
  Character::SetVisible(visible, visibleOnScreen);
  // A broken cage stays broken when a scene shows the figures again.
  ShowCage(visible && !IsDead());
}

void Character_RufusCaged::ShowCage(bool shown) {
  spriteRendererCageFront->SetEnabled(shown);
  spriteRendererCageBack->SetEnabled(shown);
  GetAnimationFramework()->SetVisible(shown);
}

// Shared by the kill and by loading, so a cage found broken looks and behaves like one just
// broken.
void Character_RufusCaged::ShowDestroyed() {
  ShowCage(false);
  ShowLeftovers(false);
  SetEnable(false);
  SetBlocking(false);
}

void Character_RufusCaged::OnGeneratedDelegate() {
  Loop("idle");
  helperActivatingCameraMove_ = World::Instance()->GetWorldHelper("ActivateCamera");
  // Death is tested before the quest, so the wreck stays whatever state the quest has reached.
  if (IsDead()) {
    ShowDestroyed();
  } else if (QuestManager::IsActive(QuestId::kRescueRufus)) {
    RespawnGuards();
  } else {
    Vanish();
  }
}

// Over the whole list, not by the area query: that passes over the dead, who are the very guards to bring back.
void Character_RufusCaged::RespawnGuards() const {
  for (const auto& enemy : Snapshot(World::Instance()->enemiesOnTheMap)) {
    // The enemy's own radius is added to the range: with a radius of 0.5, a guard 8.4 away is
    // brought back and one 8.6 away is not.
    if (enemy->IsDead() && Distance(enemy->GetPosition(), GetPosition()) < kGuardRange + enemy->distanceAroundMe) {
      enemy->RespawnEnemy();
    }
  }
}

void Character_RufusCaged::OnUpdateDelegate() {
  if (IsVisible() && !firstTalkDone && Staging::IsHeroOnTileOf(helperActivatingCameraMove_)) {
    Start(CameraMoveSequence());
  }
}

Sequence Character_RufusCaged::CameraMoveSequence() {
  constexpr std::string_view kToken = "rufuscaged";
  // Set before the first wait, since OnUpdateDelegate reads it to decide whether to start this
  // sequence.
  firstTalkDone = true;
  StopHero();
  HideHud(kToken);
  HoldPlay(kToken);
  Talk({"rufus_woofwoof"});
  co_await Until(&ConversationManager::IsEndOfConversation);
  ShowHud(kToken);
  ReleasePlay(kToken);
}

void Character_RufusCaged::OnKilledDelegate(Ref<TileObject>) {
  ShowDestroyed();
  run_ = Start(RunSequence());
}

Sequence Character_RufusCaged::RunSequence() {
  const auto dog = World::Instance()->CreateTileObjectIngame(GetPosition(), "Characters/RufusReturning");
  // A loaded broken cage shows only its wreck and does not start this sequence again, so a saved
  // dog would stand there with nothing to lead him.
  dog->ignoreDuringChamberSaving = true;
  Staging::Loop(dog, "idle");
  co_await Seconds(kBeforeBarking);

  World::Instance()->StartConversation("rufus_woofwoof", dog, UsualTalk());
  co_await ConversationObject::WaitForConversation();

  // Without that exit there is nowhere to lead the hero, and the dog just disappears after
  // barking.
  if (const auto gate = World::Instance()->GetExitWith("rufus")) {
    co_await LeadHeroTo(dog, Staging::CreateTargetPoint("RufusTarget", gate->GetActionPosition()));
    gate->StartSquashingOnExit();
  }
  dog->SetVisible(false);
  dog->SetBlocking(false);
}

}  // namespace grubbin
