/*
 * Takes a quest from inaccessible through ready to completed, and hands over to the next one.
 * MakeMeReadyToComplete and MakeMeCompleted each accept just the state before their own. A real
 * completion of the current quest then starts OnCompletedSequence, which runs the registered
 * actions one after another before moving on. The quest also derives its id and text keys from its
 * name, and owns the tracking entries that markers follow.
 */
#include "story/quest.h"

#include "chamber_objects/tile_object_helper.h"
#include "core/globals.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/play_state.h"
#include "story/character_duck_in_stars.h"
#include "story/quest_manager.h"
#include "world/world.h"
#include "world/world_chambers.h"

namespace grubbin {
namespace {

constexpr std::string_view kCompletionToken = "newquestcompleted";

/// In a developer run, a test chamber stands for a real one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kStandIns{{
    {"chamber_debug_quest2", "chamber_wild_well"},
    {"chamber_debug_quest3", "chamber_wild_knucklepoop"},
    {"chamber_debug_quest", "chamber_wild_rufus"},
    {"chamber_debug", "chamber_wild_rufus"},
}};

bool IsDeveloperRun() {
  const auto chambers = WorldChambers::DoesInstanceExist();
  return chambers && chambers->debugRun;
}

}  // namespace

void Quest::Describe(Fields& fields) {
  fields("inChamber", inChamber);
  fields("worldMapChamber", worldMapChamber);
  fields("trackingEnabled", trackingEnabled);
  fields("questType", questType);
  fields("ingameQuest", ingameQuest);
  fields("questIcon", questIcon);
  fields("nextQuest", nextQuest);
  fields("delayToShowNextQuest", delayToShowNextQuest);
  fields("trackingMechanicType", trackingMechanicType);
  fields("afterCompletedLaunchCutsceneWithStarsBeforeNextChamber",
         afterCompletedLaunchCutsceneWithStarsBeforeNextChamber);
  fields("duckInStartConversationName", duckInStartConversationName);
  fields("duckInStartWhenEnterToChamberId", duckInStartWhenEnterToChamberId);
}

const std::string& Quest::GetQuestId(bool forceLookingForName) {
  // An empty questId_ means that the name has not been read yet. The result is cached, so a
  // changed name shows only after a forced call.
  if (forceLookingForName || questId_.empty()) GrabIdAndNum();
  return questId_;
}

const std::string& Quest::GetQuestNum() {
  if (questId_.empty()) GrabIdAndNum();
  return questNum_;
}

void Quest::GrabIdAndNum() {
  const std::vector<std::string> parts = Split(Name(), '_');
  // "12_Well" gives the number "12" and the id "Well". With no underscore, or more than one, the
  // whole name is the id and the number stays empty.
  const bool numbered = parts.size() == 2;
  questNum_ = numbered ? parts.front() : "";
  questId_ = numbered ? parts.back() : Name();
}

std::string Quest::GetTitleTextId() {
  if (questType == QuestType::Bridge) return "quest_common_bridge_name";
  return fmt::format("quest_{}_name", Globals::GetOnlyDigits(GetQuestNum()));
}

std::string Quest::GetDescriptionTextId() {
  // For "12_Well" this is "quest_12_well_description".
  return fmt::format("quest_{}_{}_description", GetQuestNum(), ToLower(GetQuestId()));
}

void Quest::MakeMeReadyToComplete() {
  if (!IsNotAccessibleYet()) {
    LogInfo("Quest Error: ReadyToComplete: quest '{}' is {}", Name(), EnumName(state));
    return;
  }
  // Set before ObserveStart, so that whatever it reads from this quest already finds it ready.
  state = QuestState::ReadyToComplete;
  QuestManager::ObserveStart();
}

void Quest::MakeMeCompleted(bool debug) {
  if (!IsReadyToComplete()) {
    LogInfo("Quest Error: MakeMeCompleted: quest '{}' is {}", Name(), EnumName(state));
    return;
  }
  freshCompleted_ = !debug;
  state = QuestState::Completed;
  if (afterCompletedLaunchCutsceneWithStarsBeforeNextChamber) QueueInterlude();
  if (IsDeveloperRun()) OnDebugCompleted();
  // A debug completion changes the state and may queue the interlude, but neither runs the
  // completion actions nor moves on to the next quest. The same holds for a quest that is not the
  // current one, or outside the main scene.
  if (!debug && QuestManager::GetCurrentQuest() == this && Stage::SceneName() == kMainScene) {
    handOver_ = Start(OnCompletedSequence());
  }
}

void Quest::QueueInterlude() const {
  if (inChamber.empty() || inChamber == CurrentChamberId()) {
    Character_DuckInStars::SetCutsceneInStarsToQueueConversation(duckInStartConversationName,
                                                                 duckInStartWhenEnterToChamberId);
  } else {
    // Completing the quest from another chamber also drops an interlude queued before.
    Character_DuckInStars::ResetCutsceneInStarsToQueueConversation();
  }
}

void Quest::AddCompletedDelegate(Ref<Component> owner, OnCompletedDelegate action) {
  onCompletedDelegatesList_.push_back({owner, std::move(action)});
}

Sequence Quest::OnCompletedSequence() {
  if (delayToShowNextQuest > 0) co_await Seconds(delayToShowNextQuest);

  if (questType == QuestType::New) HoldPlay(kCompletionToken);
  // A copy, because the loop waits across frames, and an action that registers another would
  // invalidate iterators into the member list. Actions added meanwhile are not run.
  const std::vector<CompletionAction> actions = onCompletedDelegatesList_;
  for (const CompletionAction& completion : actions) {
    if (!completion.owner) continue;
    // On its owner, so that it stops, and the chain goes on, when the owner goes.
    const SequenceHandle action = completion.owner->Start(completion.action());
    if (action.IsRunning()) co_await action;
  }
  // The hold begins after the delay and spans all the actions; it has to be released under the
  // same token and the same condition.
  if (questType == QuestType::New) ReleasePlay(kCompletionToken);

  if (ingameQuest) QuestManager::SetNextQuestAsCurrent();
}

bool Quest::IsPlayerInChamber(std::string_view exclusioveChamberId) const {
  // The argument overrides the quest's own chamber; if both are empty, every chamber will do. In a
  // developer run, "chamber_debug" also passes for "chamber_wild_rufus".
  const std::string_view wanted = exclusioveChamberId.empty() ? inChamber : exclusioveChamberId;
  const std::string current = CurrentChamberId();
  if (IsDeveloperRun() && Contains(kStandIns, std::pair(std::string_view(current), wanted))) return true;
  return wanted.empty() || ToLower(wanted) == current;
}

void Quest::AddEntryWith(QuestTrackingEntry entry) {
  // Shared, so that a marker holding the entry sees later changes to its hidden flag.
  questTrackingEntries.push_back(std::make_shared<QuestTrackingEntry>(std::move(entry)));
}

void Quest::AddEntryWith(std::string tag, Ref<TileObject> to) {
  const bool outsideOnly = trackingMechanicType == TrackingMechanicType::OnlyEntriesOutsideTheScreenVisible ||
                           trackingMechanicType == TrackingMechanicType::OnlyOneClosestAndOutsideTheScreenVisible;
  AddEntryWith({std::move(tag), to, outsideOnly, TracksOnlyClosest()});
}

// Needs a living player. Entries without a tile object keep their flag and do not compete. On a
// tie the earlier entry wins: with distances 4, 2 and 2 the second one is shown.
void Quest::ShowOnlyClosest() {
  const Vec2 hero = Player::Instance()->GetPosition();
  QuestTrackingEntry* closest = nullptr;
  for (const auto& entry : questTrackingEntries) {
    if (!entry->tileObject) continue;
    entry->hidden = true;
    if (!closest || Distance(hero, entry->GetPosition()) < Distance(hero, closest->GetPosition())) closest = &*entry;
  }
  if (closest) closest->hidden = false;
}

// The id "Well" looks for helpers called "QuestWell". If there are none, the shared
// "QuestsAllRest" helper stands in, so the list is empty only when there is no world.
std::vector<QuestTrackingEntry> Quest::GrabQuestHelperEntries() {
  const auto world = World::DoesInstanceExist();
  if (!world) return {};
  std::vector<QuestTrackingEntry> entries;
  for (const auto& helper : world->GetWorldHelpers("Quest" + GetQuestId())) entries.push_back({GetQuestId(), helper});
  if (entries.empty()) entries.push_back({GetQuestId(), world->GetWorldHelper("QuestsAllRest")});
  return entries;
}

void Quest::AddQuestHelperEntries() {
  for (QuestTrackingEntry& entry : GrabQuestHelperEntries()) AddEntryWith(std::move(entry));
}

}  // namespace grubbin
