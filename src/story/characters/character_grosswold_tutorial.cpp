/*
 * Plays the farmer's scene in the first field and opens the exit again once the crawlers' quest is
 * completed. Generation looks up the barriers and the exit, and reads from the quest whether the
 * scene is still to come. If it is, the update handler watches the trigger tiles: the hero starts
 * the scene, a poop only clears the barriers. The scene ends with the exit closed and the quest
 * made current, and the quest's completion then runs the opening sequence.
 */
#include "story/characters/character_grosswold_tutorial.h"

#include "core/animation_framework.h"
#include "core/globals.h"
#include "engine/resources/fields.h"
#include "hero/poop.h"
#include "interface/camera_manager.h"
#include "interface/play_state.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/staging.h"
#include "world/tile_object_light.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kSceneLightSize = 12;
constexpr float kSceneLightTime = 1.5f;
constexpr float kFightLightSize = 8;
constexpr float kFightLightTime = 0.7f;
constexpr float kAfterClosing = 0.8f;
constexpr float kAfterOpening = 1;
/// The camera does not move for a hole that is nearer than this.
constexpr float kHoleInView = 2;

}  // namespace

void Character_GrosswoldTutorial::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("textOnAppear", textOnAppear);
}

void Character_GrosswoldTutorial::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onUpdateGeneric.Add(this, &Character_GrosswoldTutorial::OnUpdateDelegate);
  onGenerated.Add(this, &Character_GrosswoldTutorial::OnGeneratedDelegate);
  myQuest = QuestManager::GetQuestWith(QuestId::kKillAllButtcrawlers);
  myQuest->AddCompletedDelegate(this, [this] { return OpenGatesAfterKillAllSpidersSequence(); });
}

void Character_GrosswoldTutorial::OnGeneratedDelegate() {
  helpersToDestroyOnAction_ = Globals::GetNumberedHelpersWithBaseName("BarrierToDestroyOnAction");
  exitHole_ = World::Instance()->GetExitWith("grosswoldfield");

  // The state of the quest stands in for a saved flag: once it is accessible, the scene counts as
  // played, and the farmer and barriers are removed at once.
  appearingDone_ = !myQuest->IsNotAccessibleYet();
  if (appearingDone_) {
    Vanish();
    DestroyInvisibleBarriers();
  } else {
    helpersActivatingGrosswold_ = Globals::GetNumberedHelpersWithBaseName("ActivateHelper");
    GetAnimationFramework()->StopAnimations(0, true, true);
    Loop("idle_angry");
    GetAnimationFramework()->SetFlipX(true);
  }
  // Covers a field generated after the quest was completed, where the exit has to be open from the
  // start.
  if (exitHole_ && myQuest->IsCompleted()) exitHole_->OpenTheGate(false);
}

void Character_GrosswoldTutorial::OnUpdateDelegate() {
  if (appearingDone_) return;
  for (const auto& trigger : helpersActivatingGrosswold_) {
    if (Staging::IsHeroOnTileOf(trigger)) {
      Start(OnAppearingSequence());
      // Leaves after the first match, so two triggers on the hero's tile cannot start the scene
      // twice in one update.
      return;
    }
    const auto standsOnTrigger = [trigger](const Ref<Poop>& poop) { return poop->tileParent == trigger->tileParent; };
    if (std::ranges::any_of(HeroPoops(), standsOnTrigger)) {
      // appearingDone_ stays false here, so the hero can still set off the scene by stepping on a
      // trigger later.
      DestroyInvisibleBarriers();
      return;
    }
  }
}

void Character_GrosswoldTutorial::DestroyInvisibleBarriers() {
  // The exchange empties the member before the loop, which makes repeated calls harmless: a poop
  // may clear the barriers first, and the scene then finds an empty list.
  for (const auto& helper : std::exchange(helpersToDestroyOnAction_, {})) {
    World::Instance()->MakeTileEmpty(helper->tileParent, false);
  }
}

Sequence Character_GrosswoldTutorial::OnAppearingSequence() {
  constexpr std::string_view kToken = "grosswoldappear";
  AddActor(this);
  // Set before the first wait, or a later update would find the hero still on the trigger and
  // start the scene again.
  appearingDone_ = true;
  DestroyInvisibleBarriers();
  StopHero();
  HoldPlay(kToken);
  ResizeScarecrowLight(kSceneLightSize, kSceneLightTime);

  Loop("idle");
  Talk({textOnAppear}, {.talkAnimation = "talk", .idleAnimation = "idle", .beforeConversationAnimation = "angry"});
  World::Instance()->CancelReturnOfCameraInTheEnd();
  co_await ConversationObject::WaitForConversation();
  GetAnimationFramework()->StopAnimations(0, true, true);
  co_await NextFrame();

  // Without an exit the goal is his own position, so the sequence still runs through to the
  // release of play at its end.
  const Vec2 goal = exitHole_ ? exitHole_->GetActionPosition() : GetPosition();
  // Faced the way he goes, not merely unmirrored: drawn facing right, he would back away to a hole on his left.
  Staging::StartWalk(this, Staging::CreateTargetPoint("TargetPoint_" + Name(), goal));
  co_await WaitForTileObjectMove();
  GetAnimationFramework()->StopAnimations(0, false, true);
  Vanish();
  // He is gone before the hole closes, so it shuts behind him and not in front of him.
  if (exitHole_) exitHole_->CloseTheGate(true);
  co_await Seconds(kAfterClosing);

  Staging::ReleaseCamera();
  ReleasePlay(kToken);
  ResizeScarecrowLight(kFightLightSize, kFightLightTime);
  QuestManager::SetFirstCurrentQuest(myQuest);
  RemoveActor(this);
}

Sequence Character_GrosswoldTutorial::OpenGatesAfterKillAllSpidersSequence() {
  constexpr std::string_view kToken = "grosswold_exit";
  // Leaving before HideHud and HoldPlay means there is nothing to give back. Past this point both
  // tokens must be released.
  if (!exitHole_) co_return;
  HideHud(kToken);
  HoldPlay(kToken);

  // A hole 1.5 from the camera opens at once; for one 5 away the camera travels first, and the
  // wait keeps the gate shut until it arrives.
  if (Distance(exitHole_->GetPosition(), MainCameraPosition()) > kHoleInView) {
    Staging::HoldCameraOn(exitHole_->GetPosition());
    co_await CameraManager::Instance()->WaitForOnlyMoveEnd();
  }
  exitHole_->OpenTheGate(true);
  co_await Seconds(kAfterOpening);

  Staging::ReleaseCamera();
  ReleasePlay(kToken);
  ShowHud(kToken);
}

void Character_GrosswoldTutorial::ResizeScarecrowLight(float size, float seconds) const {
  // Looked up at each call, and a field without a scarecrow simply keeps its light.
  if (const auto scarecrow = World::Instance()->GetTileObjectWith("Enviroments/Scarecrow", true)) {
    scarecrow->GetLight()->StartResize(Vec2(size), seconds);
  }
}

}  // namespace grubbin
