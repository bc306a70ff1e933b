/*
 * Chooses what the figures of the wild say, how they idle and what they give, from the state of
 * their quests. The generated delegates set the pose that fits the story so far, and the touch
 * handlers walk through quest tests whose order decides the line. Work that must follow a talk,
 * such as a gift or the mending of the bridge, sits in coroutines that first wait for the
 * conversation to end.
 */
#include "story/characters/story_figures.h"

#include "chamber_objects/tile_object_broken_bridge.h"
#include "core/animation_framework.h"
#include "engine/resources/fields.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/quests/quest_items_needed.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kSingersGiftDelay = 0.4f;
constexpr float kGoblinsGiftDelay = 0.5f;
constexpr int kHammerBlows = 50;

// The result may be null, so callers test it before use.
Ref<TileObject_BrokenBridge> FindBridge() { return World::Instance()->GetTileObjectWith<TileObject_BrokenBridge>(); }

}  // namespace

void Character_ElfGuard::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("guardType", guardType);
}

void Character_ElfGuard::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, [this] {
    Loop("idle");
    // Checked only at generation: a guard appeased while the chamber is up stays until it is
    // generated again. A plain elf is exempt and merely changes his talk.
    if (guardType != ElfType::Elf && IsAppeased()) Kill({}, kStoredDeath);
  });
}

// Only the guard to Buttadiel depends on the symphony quest. The other types, the plain elf
// included, share the second Buttadiel quest.
bool Character_ElfGuard::IsAppeased() const {
  return QuestManager::IsCompleted(guardType == ElfType::GuardToButtadiel ? QuestId::kGiveSymphonyToTombutt
                                                                          : QuestId::kTalkWithButtadiel2);
}

void Character_ElfGuard::OnTouchAction() {
  const ConversationOptions angrily{.talkAnimation = "talk_angry", .idleAnimation = "idle"};
  if (guardType == ElfType::Elf) {
    Talk({IsAppeased() ? "elf_npc2" : "elf_npc"}, IsAppeased() ? UsualTalk() : angrily);
  } else if (IsAppeased()) {
    Talk({});
  } else {
    Talk({guardType == ElfType::GuardToButtadiel ? "elf_noneshallpass" : "elf_noneshallpass2"}, angrily);
  }
}

void Character_TomButt::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, [this] { Loop(GetIdleAnimationName()); });
}

std::string Character_TomButt::GetIdleAnimationName() {
  return QuestManager::IsCompleted(QuestId::kGiveSymphonyToTombutt) ? "idle" : "sad";
}

// The tests follow the story and the first match wins. Once the symphony has been given, the fresh
// state gets the song with the gift and later taps get the song alone. The last branch is left for
// a giving quest that is still current.
void Character_TomButt::OnTouchAction() {
  const auto meeting = QuestManager::GetQuestWith(QuestId::kTalkWithTombutt);
  if (QuestManager::BeforeQuest(meeting)) {
    Weep("wild_tombutt_weep");
  } else if (meeting->IsFreshCompleted()) {
    Weep("wild_tombutt_begin1");
  } else if (QuestManager::IsCurrentQuestEqualTo(meeting) || QuestManager::IsCurrent(QuestId::kFindSymphony)) {
    Weep("wild_tombutt_begin2");
  } else if (QuestManager::IsFresh(QuestId::kGiveSymphonyToTombutt)) {
    SingAnimation({"#cmd=NewIdle:idle", "wild_tombutt_complete"}, true);
  } else if (!QuestManager::IsCurrent(QuestId::kGiveSymphonyToTombutt)) {
    SingAnimation({"wild_tombutt_complete2"}, false);
  } else {
    Weep("wild_tombutt_complete");
  }
}

void Character_TomButt::Weep(std::string conversationName) {
  Talk({std::move(conversationName)},
       {.talkAnimation = "sad_talk", .idleAnimation = "sad", .talkSoundName = "talksad"});
}

// The sing command is appended last, so it follows the spoken entries. The coroutine then handles
// the return to idle and, if withDrop is set, the gift.
void Character_TomButt::SingAnimation(std::vector<std::string> talk, bool withDrop) {
  talk.emplace_back("#cmd=Animate:sing:1");
  Talk(std::move(talk));
  Start(HappyAnimationSequence(withDrop));
}

Sequence Character_TomButt::HappyAnimationSequence(bool withDrop) {
  co_await ConversationObject::WaitForConversation();
  // A finished animation holds its last pose over whatever the lower track plays.
  GetAnimationFramework()->StopAnimations(1, true, false);
  // The name is asked for again here, because the quest may have been completed since the loop
  // chosen at generation.
  Loop(GetIdleAnimationName());
  co_await Seconds(kSingersGiftDelay);
  if (withDrop) DropOwnTable();
}

void Character_Buttadiel::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, [this] { Loop("idle"); });
}

// Goes from the latest quest back to the earliest. Fresh is tested before completed, so the drop
// belongs to the first talk after completion and later taps only get words. The well key is handed
// over by a command inside the conversation instead.
void Character_Buttadiel::OnTouchAction() {
  if (QuestManager::IsFresh(QuestId::kTalkWithButtadiel2)) {
    Talk({"buttadiel_quest_well_complete"});
    DropOwnTable();
  } else if (QuestManager::IsCompleted(QuestId::kTalkWithButtadiel2)) {
    Talk({"buttadiel_quest_well_complete2"});
  } else if (QuestManager::IsFresh(QuestId::kTalkWithButtadiel)) {
    Talk({"buttadiel_quest_well_begin1", "#cmd=DropItm:Items/KeyWell:1"});
  } else {
    Talk({"buttadiel_quest_well_begin2"});
  }
}

void Character_Dwarf::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, &Character_Dwarf::OnGeneratedDelegate);
}

std::string Character_Dwarf::GetIdleAnimationName() {
  return QuestManager::IsCompleted(QuestId::kDwarfWood) ? "idle" : "sad_idle";
}

void Character_Dwarf::OnGeneratedDelegate() {
  Loop(GetIdleAnimationName(), 1);
  // The hero left before the work was done.
  const auto bridge = FindBridge();
  // The quest is completed at the tap, before the hammering starts, so a completed quest with a
  // bridge that is not dead means unfinished work. It is fixed at once, without the blows.
  if (bridge && !bridge->IsDead() && QuestManager::IsCompleted(QuestId::kDwarfWood)) bridge->BridgeFixed();
}

// One tap can both ask for the wood and accept it. If the quest is not ready yet but all the wood
// is there, the first tap yields dwarf_begin1, dwarf_wood and dwarf_complete2.
void Character_Dwarf::OnTouchAction() {
  const auto woodQuest = QuestManager::GetQuestWith(QuestId::kDwarfWood).As<Quest_ItemsNeeded>();
  std::vector<std::string> talk{TakeFirstTalk() ? "dwarf_begin1" : "dwarf_begin2"};
  if (!woodQuest->IsCompleted()) {
    // The line is picked before the quest is made ready, so the tap that opens the quest still
    // gets the first request.
    talk.emplace_back(woodQuest->IsReadyToComplete() ? "dwarf_wood2" : "dwarf_wood");
    if (woodQuest->IsNotAccessibleYet()) woodQuest->MakeMeReadyToComplete();
    if (woodQuest->IsAllItemsCollected()) {
      woodQuest->MakeMeCompleted();
      StartFixingTheBrisge(FindBridge());
    }
  }
  // Tested anew, not as an else, so that a quest completed just above also gets its closing line.
  // The idle name below is read after that change too.
  if (woodQuest->IsCompleted()) talk.emplace_back("dwarf_complete2");
  Talk(std::move(talk), {.talkAnimation = "talk", .idleAnimation = GetIdleAnimationName()});
}

// He is disabled for the 50 blows, which play one after another, and enabled again before the
// bridge is fixed. A null bridge does not stop the work, only the last step.
Sequence Character_Dwarf::FixingtheBridgeSequence(Ref<TileObject_BrokenBridge> bridge) {
  co_await ConversationObject::WaitForConversation();
  SetEnable(false);
  GetAnimationFramework()->SetStartPose();
  for (int blow = 0; blow < kHammerBlows; ++blow) co_await PlayThrough("work", 1);
  Loop("idle", 1);
  SetEnable(true);
  if (bridge) bridge->BridgeFixed();
}

void Character_ButtGoblin::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, [this] { Loop("idle", 1); });
}

Sequence Character_ButtGoblin::BrainSequence() {
  co_await ConversationObject::WaitForConversation();
  Loop("idle", 1);
  // The delay is handed to the drop itself, whereas the singer's coroutine waits before dropping.
  DropOwnTable(kGoblinsGiftDelay);
}

}  // namespace grubbin
