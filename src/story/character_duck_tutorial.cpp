/*
 * Drives the guide of the first chamber as a state machine and provides `ShowPoopToSay`, the scene
 * that other ducks borrow. On generation, quest progress and the death flag choose the first
 * state. After the greeting, an update delegate counts carrots until the gate opens, with
 * `canPoo_` switching that watch on and off. The scenes hold play, HUD or input under a token and
 * must release the same token at their end.
 */
#include "story/character_duck_tutorial.h"

#include "chamber_objects/tile_object_floor_poopstatue.h"
#include "chamber_objects/tile_object_helper.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/staging.h"
#include "world/building_altar.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr int kCarrotsForTheGate = 3;
constexpr float kGateDelay = 0.3f;
constexpr float kAppearDelay = 0.5f;
constexpr float kLightFadeTime = 0.5f;
constexpr float kGiftPause = 0.2f;
constexpr float kGiftDelay = 0.5f;
constexpr float kGiftTime = 1.2f;

enum class CameraAfter { Stays, Returns };

// Not a coroutine itself: the conversation starts at the call, and the returned sequence only
// waits for its end. With `Stays`, the caller has to bring the camera back, which is what
// `ReleaseCameraSequence` does in the scenes below.
Sequence Speak(Ref<TileObject> duck, std::string conversation, CameraAfter camera = CameraAfter::Stays) {
  World::Instance()->StartConversation(conversation, duck, {.talkAnimation = "speak", .idleAnimation = "idle"});
  if (camera == CameraAfter::Stays) World::Instance()->CancelReturnOfCameraInTheEnd();
  return ConversationObject::WaitForConversation();
}

Sequence AppearOverHero(Ref<TileObject> duck) {
  duck->SetPosition(Globals::GetOverPlayersHeadPosition());
  duck->SetVisible(true);
  duck->SetLightVisible(true, kLightFadeTime);
  co_await Staging::PlayThrough(duck, "appear");
  Staging::Loop(duck, "idle");
  Staging::StartDuckSparks(duck);
}

Sequence Disappear(Ref<TileObject> duck) {
  duck->GetAnimationFramework()->SetStartPose();
  co_await Staging::PlayThrough(duck, "disappear");
  Staging::StopDuckSparks(duck);
}

}  // namespace

// The conversation's name doubles as the token for play and HUD, so both releases must use it
// unchanged.
Sequence Character_DuckTutorial::ShowPoopToSay(Ref<TileObject> duck, std::string conversationName, bool disappear) {
  AddActor(duck);
  co_await Seconds(kAppearDelay);
  StopHero();
  HoldPlay(conversationName);
  HideHud(conversationName);

  co_await AppearOverHero(duck);
  co_await Speak(duck, conversationName);
  // Otherwise the duck stays visible with its sparks, and the camera is not released here, though
  // play and HUD still are.
  if (disappear) {
    co_await Disappear(duck);
    co_await Staging::ReleaseCameraSequence();
  }

  ReleasePlay(conversationName);
  ShowHud(conversationName);
  RemoveActor(duck);
}

void Character_DuckTutorial::OnAwakeAndRegisterDelegates() {
  Initialize();
  OnCharacterAwake();
  onUpdateGeneric.Add(this, &Character_DuckTutorial::OnUpdateDelegate);
  onGenerated.Add(this, &Character_DuckTutorial::OnGeneratedDelegate);
}

void Character_DuckTutorial::OnGeneratedDelegate() {
  floorPoopstatueGate_ = World::Instance()->GetTileObjectWith<TileObject_FloorPoopstatue>();
  if (const auto altar = World::Instance()->GetTileObjectWith<Building_Altar>()) {
    altar->SetDuckTutorial(this);
    // The poop button is not saved until the first poop is, and the scroll that reveals it is gone.
    if (altar->scrollTaken) IngameInterface::Instance()->OnCanPoo(false);
  }

  // Must come before the state change, since `TutorialStart_Enter` sets it to false. In a resumed
  // chamber it stays true and the carrots are not counted.
  canPoo_ = true;
  myTutorialQuest_ = QuestManager::GetQuestWith(QuestId::kTutorial);
  const bool tutorialIsNew = myTutorialQuest_->IsNotAccessibleYet();
  // The greeting needs both quests untouched. If only the tutorial is new, the chamber resumes,
  // yet the tutorial still becomes the current quest below.
  if (tutorialIsNew && QuestManager::GetQuestWith(QuestId::kKillAllButtcrawlers)->IsNotAccessibleYet()) {
    ChangeState(State::TutorialStart);
  } else {
    ResumeTutorial();
  }
  if (tutorialIsNew) QuestManager::SetFirstCurrentQuest(myTutorialQuest_);
  *isPlayerDeathHappen = false;
}

// Reads the death flag, which `OnGeneratedDelegate` clears only after this returns.
void Character_DuckTutorial::ResumeTutorial() {
  // With `canPoo_` true no carrots would open the gate, so it has to go now.
  if (floorPoopstatueGate_) floorPoopstatueGate_->Kill({}, kStoredDeath);
  if (QuestManager::IsCompleted(QuestId::kKillAllButtcrawlers)) {
    ChangeState(State::TutorialFinished);
    return;
  }
  ChangeState(*isPlayerDeathHappen ? State::TutorialDeathRestart : State::Hidden);
  Staging::StartDuckSparks(this);
}

void Character_DuckTutorial::OnUpdateDelegate() {
  // Two carrots do nothing, the third opens the gate. The state then leaves `Hidden` and does not
  // return there by itself, so this fires once rather than on every update.
  if (!canPoo_ && GetState() == State::Hidden && Player::HowManyItemsCollected("Items/Carrot") >= kCarrotsForTheGate) {
    ChangeState(State::TutorialOpenTheGate);
  }
}

void Character_DuckTutorial::Hidden_Enter() {
  Staging::StopDuckSparks(this);
  SetEnable(false);
  SetVisible(false);
  SetLightVisible(false);
}

Sequence Character_DuckTutorial::TutorialStart_Enter() {
  constexpr std::string_view kToken = "tutorial_start";
  AddActor(this);
  // Starts the carrot watch, which still waits for `Hidden` at the end of the greeting.
  canPoo_ = false;
  firstTalkDone = true;
  Loop("loop", 1);
  HoldPlay(kToken);
  co_await NextFrame();

  HideHud(kToken);
  co_await Speak(this, "tutorial_start");
  Player::Instance()->RemovePauseGameplayBlocker(kToken);
  GetAnimationFramework()->SetTimeScale(1);
  co_await Disappear(this);
  co_await Staging::ReleaseCameraSequence();

  ChangeState(State::Hidden);
  ShowHud(kToken);
  ReleasePlay(kToken);
  myTutorialQuest_->MakeMeCompleted();
  RemoveActor(this);
}

Sequence Character_DuckTutorial::TutorialOpenTheGate_Enter() {
  constexpr std::string_view kToken = "tutorialopengate";
  // Input is blocked before the delay, so the hero cannot act between the third carrot and the
  // opening.
  BlockHeroInput(kToken, true);
  co_await Seconds(kGateDelay);
  StopHero();
  // Awaited, so that the camera is released only after the gate's end has played.
  if (floorPoopstatueGate_) co_await floorPoopstatueGate_->Kill();
  co_await Staging::ReleaseCameraSequence();
  BlockHeroInput(kToken, false);
}

Sequence Character_DuckTutorial::TutorialCanPoo_Enter() {
  // Set before the return to `Hidden`; otherwise a hero still counted with three carrots would
  // start the gate scene again.
  canPoo_ = true;
  co_await ShowPoopToSay(this, "tutorial_first_poop", true);
  // The button comes after the explanation, not during it.
  IngameInterface::Instance()->OnCanPoo(true);
  ChangeState(State::Hidden);
}

Sequence Character_DuckTutorial::TutorialDeathRestart_Enter() {
  constexpr std::string_view kToken = "deathrestart";
  AddActor(this);
  // Here the duck stands at the chamber's "restart" helper, which must exist, and not over the
  // hero's head.
  SetPosition(World::Instance()->GetWorldHelper("restart")->GetPosition());
  HoldPlay(kToken);
  co_await NextFrame();

  Loop("loop", 1);
  Player::Instance()->animationFramework->StartAnimation("idle_left", true);
  co_await Speak(this, "tutorial_death");
  co_await Seconds(kGiftPause);
  // The drop runs on its own after 0.5 seconds. The 1.2 seconds waited next leave it 0.7 before
  // the duck disappears.
  DropOwnTable(kGiftDelay);
  co_await Seconds(kGiftTime);
  co_await Disappear(this);
  co_await Staging::ReleaseCameraSequence();

  ChangeState(State::Hidden);
  ReleasePlay(kToken);
  RemoveActor(this);
}

// A state apart from `Hidden`, so the carrot check cannot start from it.
void Character_DuckTutorial::TutorialFinished_Enter() {
  SetVisible(false);
  SetEnable(false);
}

// Not a state: the duck's state is left as it is. The conversation returns the camera itself, so
// no release follows.
Sequence Character_DuckTutorial::TalkWithGate() {
  constexpr std::string_view kToken = "talkwithgate";
  co_await Seconds(kAppearDelay);
  StopHero();
  HoldPlay(kToken);
  co_await AppearOverHero(this);
  co_await Speak(this, "duck_quest_talk", CameraAfter::Returns);
  co_await Disappear(this);
  ReleasePlay(kToken);
}

}  // namespace grubbin
