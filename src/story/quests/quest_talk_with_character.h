#pragma once

#include "story/quest.h"

namespace grubbin {

class Quest_ItemsNeeded;

/// Is complete when the hero talks to a figure, to whom he may have to hand an item quest's items.
class Quest_TalkWithCharacter : public Quest {
 public:
  void Describe(Fields& fields) override;

  void OnStartConversationQuest(Ref<TileObject> withTo) override;
  void MakeMeCompleted(bool debug = false) override;
  void OnDebugCompleted() override;
  /// Completes it once the running talk and the camera's return are over.
  Sequence CompleteSequence();

  /// The figure's element id.
  std::string characterToTalkWith;
  Ref<Quest_ItemsNeeded> questItemsNeededConnected;
  bool checkIfItemsNeededCollectedOnConversation = true;
};

}  // namespace grubbin
