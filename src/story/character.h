#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/conversation_options.h"
#include "world/state_machine_tile_object.h"

namespace grubbin {

class Quest;

/// The base of the talking and acting figures. It can face the hero, show a "!" while it has something to say, and
/// remembers whether its first talk took place.
class Character : public StateMachineTileObject {
 public:
  enum class RotationType { None, TowardsPlayerAlways, TowardsPlayerDuringConversation };

  /// The animations that most figures talk with.
  static ConversationOptions UsualTalk() { return {.talkAnimation = "talk", .idleAnimation = "idle"}; }

  void Describe(Fields& fields) override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  /// Switches the facing rule and the mark on; a kind that wants them calls it when it is created.
  void OnCharacterAwake();
  virtual bool CanShowExplanationMark() { return !firstTalkDone; }
  void RotateTowards(Vec2 point);

  bool IsFirstTalkDone() const { return firstTalkDone; }
  void SetFirstTalkDone() { firstTalkDone = true; }

  RotationType rotationType = RotationType::None;
  /// The "!". It bobs around its parent's origin.
  Ref<Node> meshQuest;

  Ref<Quest> myQuest;
  bool firstTalkDone = false;

  /// Dies, aloud, and vanishes.
  void Disabled();

 protected:
  void Talk(std::vector<std::string> entries, ConversationOptions options = UsualTalk());
  /// Sets `firstTalkDone`, and tells whether this call did.
  bool TakeFirstTalk() { return !std::exchange(firstTalkDone, true); }
  void Loop(std::string_view animation, int track = 0);
  /// Starts the animation now; awaiting the result waits for its end.
  Wait PlayThrough(std::string_view animation, int track = 0);
  /// Rolls its drop table, if it has one, onto the tiles around it.
  void DropOwnTable(float delay = 0);
  /// Not to be tapped, seen or bumped into for the rest of this visit.
  void Vanish();

 private:
  void OnRotationUpdateDelegate();
  void OnQuestMeshDelegate();

  float cooldownTimer_ = 0;
};

}  // namespace grubbin
