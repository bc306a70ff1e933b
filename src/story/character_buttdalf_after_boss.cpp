/*
 * Plays the wizard's farewell as one coroutine, from speech to gift to disappearing, with play
 * held by a token throughout. `mutantInProgress` lets a second coroutine wait for its end.
 */
#include "story/character_buttdalf_after_boss.h"

#include "chamber_objects/items_dropper.h"
#include "interface/play_state.h"
#include "story/conversation_object.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "mutant";
constexpr float kDropTime = 0.6f;

}  // namespace

void Character_ButtdalfAfterBoss::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, [this] { Loop("damaged_idle"); });
}

Sequence Character_ButtdalfAfterBoss::AfterFinalBossSequence() {
  // `WaitForMutantSequence` has nothing to wait for until this is set, so the scene must have
  // begun first.
  mutantInProgress = true;
  AddActor(this);
  HoldPlay(kToken);
  PlaySound("damaged_talk");
  Talk({"buttdalf_quest_boss"}, {.talkAnimation = "damaged_talk",
                                 .idleAnimation = "damaged_idle",
                                 .cameraMovementEnabled = false,
                                 .talkSoundName = "damaged_talk"});
  co_await ConversationObject::WaitForConversation();

  itemsDropper->DropItems({.dragToPlayer = true});
  // Gives the items 0.6 seconds to reach the hero while play is still held.
  co_await Seconds(kDropTime);
  co_await PlayThrough("damaged_disappear");

  ReleasePlay(kToken);
  RemoveActor(this);
  mutantInProgress = false;
}

Sequence Character_ButtdalfAfterBoss::WaitForMutantSequence() {
  co_await Until([this] { return !mutantInProgress; });
}

}  // namespace grubbin
