/*
 * Stages Lorella's complaint in the wizard's house and, after the recipe is handed over, his
 * departure. Generation starts the complaint only while the recipe quest is current; otherwise
 * both figures are disabled. The cutscene holds play and hides the HUD under one token and
 * registers two actors, all of which it must undo at its end.
 */
#include "hero/player.h"
#include "interface/fade_manager.h"
#include "interface/play_state.h"
#include "story/characters/scripted_appearances.h"
#include "story/characters/wizards.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/staging.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "buttdalfhouse_cutscene";
constexpr float kBetweenExitAndEntry = 0.6f;
constexpr float kAfterEntry = 0.4f;

// Hides or shows the hero together with his poops, so none of them is left standing in the scene.
void SetPartyVisible(bool visible) {
  Player::Instance()->SetVisible(visible);
  for (const auto& poop : HeroPoops()) poop->SetVisible(visible);
}

}  // namespace

void Character_ButtdalfInHouse::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &Character_ButtdalfInHouse::OnGeneratedDelegate);
}

void Character_ButtdalfInHouse::OnGeneratedDelegate() {
  const auto lorella = World::Instance()->GetTileObjectWith<Character_LorellaInButtdalfHouse>();
  if (QuestManager::IsCurrent(QuestId::kGiveRecipeToButtdalf)) {
    dead = false;
    Start(HouseSequence(lorella));
  } else {
    Disabled();
    lorella->Disabled();
  }
}

Sequence Character_ButtdalfInHouse::HouseSequence(Ref<Character_LorellaInButtdalfHouse> lorella) {
  const auto door = World::Instance()->GetTileObjectWith<TileObject_StartExit>("Exits/ExitHole4");
  HoldPlay(kToken);
  HideHud(kToken);
  AddActor(this);
  AddActor(lorella);
  StopHero();
  co_await NextFrame();

  // The hero only comes in once she has stormed out.
  SetPartyVisible(false);
  // The talk begins only after the fade, so its opening is not lost behind it.
  co_await FadeManager::Instance()->WaitForFade();
  lorella->SetFirstTalkDone();
  Loop("idle");
  Staging::Loop(lorella, "idle");
  World::Instance()->StartConversation(
      "lorella_buttdalf_complaint", lorella,
      {.talkAnimation = "talk", .idleAnimation = "idle", .cameraReturnToFollower = false});
  co_await ConversationObject::WaitForConversation();

  Staging::StartWalk(lorella, Staging::CreateTargetPoint("LorellaTarget", door->GetActionPosition()));
  co_await lorella->WaitForTileObjectMove();
  lorella->Disabled();
  // The door squashes twice: now for Lorella going out, and 0.6 seconds later for the hero coming
  // in, just before the party is shown.
  door->StartSquashingOnExit();
  co_await Seconds(kBetweenExitAndEntry);

  door->StartSquashingOnExit();
  SetPartyVisible(true);
  co_await Seconds(kAfterEntry);

  // Each call here pairs with one at the top. An early exit added in between would have to make
  // them too, or play would stay held.
  ShowHud(kToken);
  ReleasePlay(kToken);
  RemoveActor(this);
  RemoveActor(lorella);
}

void Character_ButtdalfInHouse::OnTouchAction() {
  // A tap counts only while the quest is freshly completed, so he cannot be sent away before he
  // has the recipe.
  if (!QuestManager::IsFresh(QuestId::kGiveRecipeToButtdalf)) return;
  Talk({"buttdalf_quest_recipe_complete"});
  Start(WalkAwaySequence());
}

// Waits for the talk, then for the walk, so he vanishes at the door and not in mid-sentence.
Sequence Character_ButtdalfInHouse::WalkAwaySequence() {
  co_await ConversationObject::WaitForConversation();
  const auto door = World::Instance()->GetExitWith("house");
  Staging::StartWalk(this, Staging::CreateTargetPoint("ButtdalfTarget", door->GetActionPosition()));
  co_await WaitForTileObjectMove();
  door->StartSquashingOnExit();
  Vanish();
}

}  // namespace grubbin
