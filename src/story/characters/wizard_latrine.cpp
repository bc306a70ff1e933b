/*
 * Moves the wizard through his scenes around the latrine: beside it, inside it until it explodes,
 * and down in the hole. Quest state read at generation decides which figure shows and in what
 * condition, and taps pick the talk that fits. The explosion is a coroutine that leaves a gate
 * behind, and a chamber generated after that quest step restores the same outcome without the
 * show.
 */
#include "core/sounds_for_tile_object.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/play_state.h"
#include "story/characters/wizards.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/staging.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kGateId = "Exits/ExitMeat";
constexpr std::string_view kExplosionToken = "duttdalfexplode";
constexpr float kBeforeExplosion = 0.4f;
constexpr float kBangDelay = 1.1f;
constexpr float kAfterExplosion = 0.5f;

}  // namespace

void Character_ButtdalfNextToLatrine::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &Character_ButtdalfNextToLatrine::OnGeneratedDelegate);
}

void Character_ButtdalfNextToLatrine::OnGeneratedDelegate() {
  // Read once per generation and kept, so his pose and his talk agree even if the quest moves on
  // meanwhile.
  useKeyDone_ = QuestManager::AfterQuest(QuestManager::GetQuestWith(QuestId::kUseKey));
  // He is away between finding the recipe and using the key. The key flag must be part of the
  // test, or he would also be missing afterwards, when he should stand there damaged.
  if (!useKeyDone_ && QuestManager::IsCompleted(QuestId::kFindRecipe)) {
    Disabled();
    return;
  }
  dead = false;
  Loop(useKeyDone_ ? "damaged_idle" : "idle");
  if (useKeyDone_) SetEnable(false);
}

void Character_ButtdalfNextToLatrine::OnTouchAction() {
  firstTalkDone = true;
  const auto quest = QuestManager::GetQuestWith(QuestId::kTalkWithButtdalf);
  if (useKeyDone_) {
    Talk({"buttdalf_quest_recipe_begin2"}, {.talkAnimation = "damaged_talk", .idleAnimation = "damaged_idle"});
  } else if (QuestManager::BeforeQuest(quest)) {
    Talk({"buttdalf_nexttolatrine_busy"});
  } else {
    Talk({quest->IsFreshCompleted() ? "buttdalf_quest_recipe_begin" : "buttdalf_quest_recipe_begin2"});
  }
}

void Character_ButtdalfInLatrine::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &Character_ButtdalfInLatrine::OnGeneratedDelegate);
}

void Character_ButtdalfInLatrine::OnGeneratedDelegate() {
  if (QuestManager::IsCompleted(QuestId::kTalkWithButtdalf2)) {
    Exploded();
  } else {
    Loop("idle");
  }
}

void Character_ButtdalfInLatrine::Exploded() {
  Disabled();
  // Looks for the gate first, so generating the chamber again does not add a second one.
  // ExplosionSequence creates it without this test.
  if (!World::Instance()->GetTileObjectWith(kGateId)) CreateGate();
}

// The gate takes the latrine's position. The debug quest chamber leads to its own follow-up, any
// other to the wild latrine.
void Character_ButtdalfInLatrine::CreateGate() const {
  const auto gate = World::Instance()->CreateTileObjectIngame(GetPosition(), kGateId).As<TileObject_StartExit>();
  gate->linkId = "boss";
  gate->nextChamberName = CurrentChamberId() == "chamber_debug_quest" ? "chamber_debug_quest4" : "chamber_wild_latrine";
}

// The order matters: the search for flowers comes first, then the wait for paper, then the
// explosion once the flowers are given. Earlier in the story the wizard standing nearby answers
// for the latrine, and if he is not there the tap does nothing.
void Character_ButtdalfInLatrine::OnTouchAction() {
  const auto flowersGiven = QuestManager::GetQuestWith(QuestId::kGiveFlowersToLorella);
  if (QuestManager::IsCurrent(QuestId::kFindFlowers)) {
    Talk({"buttdalf_nexttolatrine_default"});
  } else if (QuestManager::IsCompleted(QuestId::kFindRecipe) && QuestManager::BeforeQuest(flowersGiven, true)) {
    Talk({"buttdalf_latrine_wait"}, {.talkAnimation = "talk_empty", .idleAnimation = "idle"});
  } else if (flowersGiven->IsCompleted()) {
    Start(ExplosionSequence());
  } else if (const auto wizard = World::Instance()->GetTileObjectWith("Characters/ButtdalfNextToLatrine")) {
    World::Instance()->StartConversation("buttdalf_nexttolatrine_explain", wizard, UsualTalk());
  }
}

Sequence Character_ButtdalfInLatrine::ExplosionSequence() {
  Player::ConsumeItem("Items/ToiletPaperForButtdalf", 1, true);
  AddActor(this);
  Talk({"buttdalf_latrine_begin"}, {.talkAnimation = "talk", .idleAnimation = "idle", .cameraMovementEnabled = false});
  Staging::HoldCameraOn(GetPosition());
  co_await ConversationObject::WaitForConversation();

  // Play is held only once the talk is over, and stays held until the camera has been released.
  HoldPlay(kExplosionToken);
  co_await Seconds(kBeforeExplosion);
  // The wait is kept and awaited after the sound is queued. Awaiting it at once would start the
  // 1.1 second delay only when the animation had ended.
  const Wait explosion = PlayThrough("explode");
  soundsForObject->Play("explosion", false, 0, 0, kBangDelay);
  co_await explosion;

  // Sounds are left running so that this death does not cut off the bang.
  Kill({}, {.stopSounds = false});
  Vanish();
  CreateGate();
  co_await Seconds(kAfterExplosion);
  co_await Staging::ReleaseCameraSequence();
  ReleasePlay(kExplosionToken);
  RemoveActor(this);
}

void Character_ButtdalfInHole::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("conversationName", conversationName);
}

void Character_ButtdalfInHole::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &Character_ButtdalfInHole::OnGeneratedDelegate);
}

void Character_ButtdalfInHole::OnGeneratedDelegate() {
  // The quest is tested first, so a visit at another time does not use up the first talk.
  if (QuestManager::IsCurrent(QuestId::kFindButtdalfInHole) && TakeFirstTalk()) {
    Talk({conversationName}, {.talkSoundName = "talk"});
  }
}

}  // namespace grubbin
