#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "story/quest_tracking_entry.h"

namespace grubbin {

class Item;
class TileObject;
struct ChamberLow;

/// One step of the story. Its template is named by its number, "_" and its id, as in "08a_FindRecipe". Only the current
/// quest hears the game's events; a kind overrides the hooks that it needs.
class Quest : public Component {
 public:
  /// The numbers are stored in the slot header.
  enum class QuestState { NotAccessibleYet, ReadyToComplete, Completed };
  /// A new story line, a further step of one, or a link between two.
  enum class QuestType { New, Update, Bridge };
  enum class TrackingMechanicType {
    AllEntriesVisibleOnStartVisible,
    OnlyEntriesOutsideTheScreenVisible,
    OnlyOneClosestVisible,
    OnlyOneClosestAndOutsideTheScreenVisible,
  };
  using OnCompletedDelegate = std::function<Sequence()>;
  using TrackingEntries = std::vector<std::shared_ptr<QuestTrackingEntry>>;

  void Describe(Fields& fields) override;
  void LateUpdate() override { UnfreshCompletition(); }

  const std::string& GetQuestId(bool forceLookingForName = false);
  /// Numbers are compared as text.
  const std::string& GetQuestNum();
  /// All steps of one number share their title.
  std::string GetTitleTextId();
  std::string GetDescriptionTextId();

  virtual void OnStartQuest() {}
  virtual void OnUpdateQuest() {}
  /// The hero has reached a character; its own touch action follows in the same call.
  virtual void OnStartConversationQuest([[maybe_unused]] Ref<TileObject> withTo) {}
  virtual void OnAddStateQuest([[maybe_unused]] const std::string& answer) {}
  virtual void OnGeneratedChamberQuest([[maybe_unused]] const ChamberLow& chamberLow) {}
  virtual void OnKillQuest([[maybe_unused]] Ref<TileObject> tileObject) {}
  virtual void OnDropItem([[maybe_unused]] Ref<Item> item, [[maybe_unused]] Ref<TileObject> droppedFromTileObject) {}
  virtual void OnStartMagnetDragItem([[maybe_unused]] Ref<Item> item) {}
  virtual void OnCollectItem([[maybe_unused]] Ref<Item> item) {}
  /// In a developer run: puts the world into the state that playing the quest would have left.
  virtual void OnDebugCompleted() {}

  void MakeMeReadyToComplete();
  /// Completing the current quest may make the next one current, and save the game, before the call returns.
  /// With `debug` only the state changes.
  virtual void MakeMeCompleted(bool debug = false);
  /// The chain waits for the action before it moves on. It runs on its owner, and is skipped once that is gone.
  void AddCompletedDelegate(Ref<Component> owner, OnCompletedDelegate action);

  QuestState GetState() const { return state; }
  bool IsNotAccessibleYet() const { return state == QuestState::NotAccessibleYet; }
  bool IsReadyToComplete() const { return state == QuestState::ReadyToComplete; }
  bool IsCompleted() const { return state == QuestState::Completed; }
  /// Completed in this very frame, which is how a character knows that the present touch did it.
  bool IsFreshCompleted() const { return IsCompleted() && freshCompleted_; }
  /// Completed, with its delay or its actions still running.
  bool IsHandingOver() const { return handOver_.IsRunning(); }
  void UnfreshCompletition() { freshCompleted_ = false; }
  void Reset() { state = QuestState::NotAccessibleYet; }

  /// Asks for `inChamber` unless another one is given. No chamber at all means anywhere.
  bool IsPlayerInChamber(std::string_view exclusioveChamberId = "") const;

  const TrackingEntries& GetQuestTrackingEntries() const { return questTrackingEntries; }
  void ClearQuestEntries() { questTrackingEntries.clear(); }
  void AddEntryWith(QuestTrackingEntry entry);
  void AddEntryWith(std::string tag, Ref<TileObject> to);
  void ShowOnlyClosest();
  /// The chamber's helpers "Quest" + id, or else its helper "QuestsAllRest".
  std::vector<QuestTrackingEntry> GrabQuestHelperEntries();
  void AddQuestHelperEntries();

  std::string inChamber;
  std::string worldMapChamber;
  bool trackingEnabled = true;
  QuestType questType = QuestType::New;
  /// It belongs to the visible chain: it has a scroll and markers, and hands over to `nextQuest`.
  bool ingameQuest = true;
  Sprite questIcon;
  /// A template.
  Ref<Quest> nextQuest;
  float delayToShowNextQuest = 0;
  TrackingMechanicType trackingMechanicType = TrackingMechanicType::AllEntriesVisibleOnStartVisible;
  bool afterCompletedLaunchCutsceneWithStarsBeforeNextChamber = false;
  std::string duckInStartConversationName;
  std::string duckInStartWhenEnterToChamberId;

  QuestState state = QuestState::NotAccessibleYet;
  TrackingEntries questTrackingEntries;

 protected:
  bool TracksOnlyClosest() const { return trackingMechanicType >= TrackingMechanicType::OnlyOneClosestVisible; }

 private:
  struct CompletionAction {
    Ref<Component> owner;
    OnCompletedDelegate action;
  };

  void GrabIdAndNum();
  void QueueInterlude() const;
  Sequence OnCompletedSequence();

  std::string questId_;
  std::string questNum_;
  bool freshCompleted_ = false;
  SequenceHandle handOver_;
  std::vector<CompletionAction> onCompletedDelegatesList_;
};

}  // namespace grubbin
