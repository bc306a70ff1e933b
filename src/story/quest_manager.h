#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"
#include "engine/base/ordered_map.h"
#include "story/quest.h"

namespace grubbin {

/// The quests of the running game and the one that is current. It moves the chain on, and passes the game's events to
/// the current quest. All of that is class-wide and works in every scene.
class QuestManager : public SingletonBehaviour<QuestManager> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override { ObserveUpdate(); }

  /// Replaces all quests with fresh ones, none of them current.
  static void LoadQuests();
  static void ClearQuestsInfo() { allQuests->clear(); }
  /// An unknown id is logged and gives none.
  static Ref<Quest> GetQuestWith(std::string_view id);
  /// The one before it by number, if that belongs to the visible chain.
  static Ref<Quest> GetQuestBefore(Ref<Quest> quest);
  static Ref<Quest> GetCurrentQuest() { return *currentQuest; }
  static const OrderedMap<Ref<Quest>>& GetQuestsDictionary() { return *allQuests; }

  /// Makes `quest`, or else the current one's successor, current, shows its scroll and saves the game.
  static void SetNextQuestAsCurrent(Ref<Quest> quest = {}, bool debug = false);
  /// Enters the chain at `quest`; nothing for none.
  static void SetFirstCurrentQuest(Ref<Quest> quest, bool fullfillQuestsBefore = false);

  // Where the current quest stands in the chain. Each is false when there is none.
  static bool IsCurrentQuestEqualTo(Ref<Quest> quest);
  static bool BeforeQuest(Ref<Quest> quest, bool orEqual = false);
  static bool AfterQuest(Ref<Quest> quest);

  // The same questions by id.
  static bool IsCurrent(std::string_view id) { return IsCurrentQuestEqualTo(GetQuestWith(id)); }
  static bool IsActive(std::string_view id) { return GetQuestWith(id)->IsReadyToComplete(); }
  static bool IsCompleted(std::string_view id) { return GetQuestWith(id)->IsCompleted(); }
  static bool IsFresh(std::string_view id) { return GetQuestWith(id)->IsFreshCompleted(); }

  static bool IsFirstRun() { return *firstRun; }
  static void ResetFirstRun() { *firstRun = true; }

  static void ObserveStart();
  /// Once the tiles stand, and before the objects' generated hooks.
  static void ObserveGeneratedChamber(const ChamberLow& chamberLow);
  static void ObserveKillTileObject(Ref<TileObject> tileObject);
  static void ObserveUpdate();

  /// How long the scroll stays in its corner.
  float ingameQuestShowingTime = 8;

  static inline PerRun<Ref<Quest>> currentQuest;
  /// By id, in the order of their numbers.
  static inline PerRun<OrderedMap<Ref<Quest>>> allQuests;
  /// The next step of the chain only restores a slot's quest, and so does not save.
  static inline PerRun<bool> firstRun{true};

 private:
  static void FulfilQuestsBefore(Ref<Quest> quest);
  static void MoveOnTo(Ref<Quest> quest, bool withScroll);
  static void StepPastCompletedQuest();
  void ObserveConversationEventDelegate(const std::string& state);
  void OnSceneLoaded();

  static inline PerRun<std::vector<Ref<Quest>>> questsList_;
  static inline PerRun<Ref<Node>> questsSceneObject_;
};

}  // namespace grubbin
