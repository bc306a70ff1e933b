/*
 * Moves the story from quest to quest and passes the game's events to the current one. LoadQuests
 * turns the templates into live quests; after that the chain advances through MoveOnTo, which sets
 * the current quest, makes it ready and opens its scroll. Hooks and completions can move the chain
 * on from inside a call, so RebuildTracking and MoveOnTo read currentQuest again afterwards.
 */
#include "story/quest_manager.h"

#include "engine/base/problems.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "interface/ingame_interface.h"
#include "story/conversation_manager.h"
#include "story/quest_ids.h"
#include "story/quest_subscreen.h"
#include "world/world.h"
#include "world/world_chambers.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

Ref<QuestSubscreen> Scroll() {
  const auto hud = IngameInterface::DoesInstanceExist();
  return hud ? hud->questSubscreen : nullptr;
}

// nextQuest refers to a template, which does not carry the running game's state, so the live quest
// is looked up by id. The end of the chain gives null.
Ref<Quest> SuccessorOf(const Quest& quest) {
  return quest.nextQuest ? QuestManager::GetQuestWith(quest.nextQuest->GetQuestId()) : nullptr;
}

bool HasDeveloperQuest() {
  const auto chambers = WorldChambers::DoesInstanceExist();
  return chambers && chambers->debugRun && chambers->debugQuest;
}

/// Lets a hook of the current quest name its targets. The hook may well make another quest current.
void RebuildTracking(const std::function<void(Quest&)>& hook) {
  if (const auto quest = QuestManager::GetCurrentQuest()) {
    quest->ClearQuestEntries();
    hook(*quest);
  }
  // Fetched again because the hook may have changed it. The helpers fill in only when the quest
  // that is now current has no entries, so targets named by a hook take precedence.
  if (const auto quest = QuestManager::GetCurrentQuest(); quest && quest->questTrackingEntries.empty()) {
    quest->AddQuestHelperEntries();
  }
}

}  // namespace

void QuestManager::Describe(Fields& fields) { fields("ingameQuestShowingTime", ingameQuestShowingTime); }

void QuestManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  GetNode().KeepAcrossScenes();
  // The quests are class-wide, so a manager created later may find them loaded. Loading again
  // would replace them and drop the current one.
  if (allQuests->empty()) LoadQuests();
  ConversationManager::Instance()->onConversationEvent.Add(this, &QuestManager::ObserveConversationEventDelegate);
  Stage::OnSceneLoaded().Add(this, &QuestManager::OnSceneLoaded);
}

void QuestManager::OnSceneLoaded() {
  if (Stage::SceneName() == kMainScene) return;
  // Quests and their scroll outlive the hero, the world and the camera that their sequences work with.
  for (const auto& [id, quest] : *allQuests) quest->StopAllSequences();
  if (const auto scroll = Scroll()) scroll->ForceHide();
}

void QuestManager::LoadQuests() {
  Ref<Node>& holder = *questsSceneObject_;
  if (holder) {
    holder->SetActive(false);
    holder->Destroy();
  }
  holder = Node::Create("Quests");
  holder->KeepAcrossScenes();
  allQuests->clear();
  *currentQuest = nullptr;

  if (questsList_->empty()) {
    *questsList_ = Resources::LoadAll<Quest>("Quests");
    // Numbers sort as text and so need equal digits: "08a" comes before "10", but "8a" would come
    // after it. The map is filled in this order, and GetQuestBefore relies on that.
    std::ranges::sort(*questsList_, {}, [](const auto& quest) { return quest->GetQuestNum(); });
  }
  for (const auto& questTemplate : *questsList_) {
    const std::string& id = questTemplate->GetQuestId();
    if (allQuests->Contains(id)) {
      ReportProblem("Two quests have the id '{}'.", id);
      return;
    }
    (*allQuests)[id] = Instantiate(questTemplate, holder);
  }
}

Ref<Quest> QuestManager::GetQuestWith(std::string_view id) {
  const Ref<Quest> quest = allQuests->Get(id);
  if (!quest) LogInfo("QuestManager error: quest with name:{} doesn't exist.", id);
  return quest;
}

Ref<Quest> QuestManager::GetQuestBefore(Ref<Quest> quest) {
  Ref<Quest> before;
  // Keeps the quest last passed while walking in number order. The first quest has none before it,
  // and a predecessor outside the visible chain gives null instead of a search further back.
  for (const auto& [id, candidate] : *allQuests) {
    if (id == quest->GetQuestId()) return before && before->ingameQuest ? before : nullptr;
    before = candidate;
  }
  return {};
}

void QuestManager::SetNextQuestAsCurrent(Ref<Quest> quest, bool debug) {
  if (quest) {
    MoveOnTo(GetQuestWith(quest->GetQuestId()), !debug);
  } else if (*currentQuest) {
    MoveOnTo(SuccessorOf(**currentQuest), !debug);
  }
  if (!debug && !*firstRun) WorldGenerator::Instance()->RememberWorldAsAChamberLow("SetNextQuestAsCurrent");
  *firstRun = false;
}

// Null clears the current quest, as happens past the end of the chain. The assignment comes before
// MakeMeReadyToComplete, which may move the chain on itself; assigning afterwards would put the
// chain back.
void QuestManager::MoveOnTo(Ref<Quest> quest, bool withScroll) {
  *currentQuest = quest;
  if (!quest) return;
  quest->MakeMeReadyToComplete();

  // A quest that was complete from its start has handed over already, and its successor has shown its own scroll.
  const auto scroll = Scroll();
  if (!withScroll || !scroll || *currentQuest != quest) return;
  scroll->ShowQuest(quest, {.blockInputAndShowInCenter = quest->questType == Quest::QuestType::New,
                            .defaultCooldown = true,
                            .withSound = true});
}

void QuestManager::SetFirstCurrentQuest(Ref<Quest> quest, bool fullfillQuestsBefore) {
  if (!quest) return;
  if (fullfillQuestsBefore || HasDeveloperQuest()) FulfilQuestsBefore(quest);
  SetNextQuestAsCurrent(quest);
}

// If A leads to B and B to C, entering at C leaves A and B completed and C ready. The walked steps
// are completed with debug set, which changes only their state, so no hand-over starts in the
// middle of the walk.
void QuestManager::FulfilQuestsBefore(Ref<Quest> quest) {
  for (const std::string_view id : {QuestId::kTutorial, QuestId::kTownfartExplained}) {
    GetQuestWith(id)->MakeMeReadyToComplete();
    GetQuestWith(id)->MakeMeCompleted();
  }
  for (Ref<Quest> step = GetQuestWith(QuestId::kKillAllButtcrawlers); step; step = SuccessorOf(*step)) {
    step->MakeMeReadyToComplete();
    if (step->GetQuestId() == quest->GetQuestId() || !step->nextQuest) break;
    step->MakeMeCompleted(true);
  }
}

void QuestManager::StepPastCompletedQuest() {
  const Ref<Quest> quest = *currentQuest;
  // A running hand-over moves the chain on itself, so stepping here as well would skip a quest.
  if (!quest || !quest->IsCompleted() || !quest->ingameQuest || quest->IsHandingOver()) return;
  if (const auto scroll = Scroll()) scroll->ForceHide();
  // Goes straight to MoveOnTo, so this step itself neither saves nor uses up firstRun.
  MoveOnTo(SuccessorOf(*quest), true);
}

bool QuestManager::IsCurrentQuestEqualTo(Ref<Quest> quest) {
  return *currentQuest && quest && (*currentQuest)->GetQuestId() == quest->GetQuestId();
}

bool QuestManager::BeforeQuest(Ref<Quest> quest, bool orEqual) {
  if (!*currentQuest) return false;
  // With the current quest at "08a", asking about "08b" gives true, and asking about "08a" gives
  // true only with orEqual.
  const auto order = (*currentQuest)->GetQuestNum() <=> quest->GetQuestNum();
  return order < 0 || (orEqual && order == 0);
}

// BeforeQuest is also false without a current quest, so its negation alone would then report every
// quest as past.
bool QuestManager::AfterQuest(Ref<Quest> quest) { return *currentQuest && !BeforeQuest(quest, true); }

void QuestManager::ObserveStart() {
  RebuildTracking([](Quest& quest) { quest.OnStartQuest(); });
}

void QuestManager::ObserveGeneratedChamber(const ChamberLow& chamberLow) {
  // The slot may have been saved between a completion and the hand-over.
  StepPastCompletedQuest();
  RebuildTracking([&chamberLow](Quest& quest) { quest.OnGeneratedChamberQuest(chamberLow); });
}

void QuestManager::ObserveKillTileObject(Ref<TileObject> tileObject) {
  if (*currentQuest) (*currentQuest)->OnKillQuest(tileObject);
}

void QuestManager::ObserveUpdate() {
  if (!*currentQuest || Stage::SceneName() != kMainScene) return;
  const auto generator = WorldGenerator::DoesInstanceExist();
  // The lists of a chamber that is being left are empty, which must not pass for a victory.
  if (!generator || generator->IsGenerationInProgress() || World::Instance()->AreArraysCleared()) return;
  (*currentQuest)->OnUpdateQuest();
}

void QuestManager::ObserveConversationEventDelegate(const std::string& state) {
  if (*currentQuest) (*currentQuest)->OnAddStateQuest(state);
}

}  // namespace grubbin
