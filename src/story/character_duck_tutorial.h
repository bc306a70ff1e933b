#pragma once

#include <string>

#include "story/character.h"

namespace grubbin {

class TileObject_FloorPoopstatue;

/// The guide of the first chamber. It greets the hero, opens the gate for three carrots, explains the first poop and
/// comforts him after a death.
class Character_DuckTutorial : public Character {
 public:
  GRUBBIN_STATES(State, Hidden, TutorialStart, TutorialOpenTheGate, TutorialCanPoo, TutorialDeathRestart,
                 TutorialFinished);
  GRUBBIN_BIND_STATES(State);

  static void PlayerDeathHappen() { *isPlayerDeathHappen = true; }
  /// A duck appears over the hero's head and says one conversation.
  static Sequence ShowPoopToSay(Ref<TileObject> duck, std::string conversationName, bool disappear);

  void OnAwakeAndRegisterDelegates() override;
  Sequence TalkWithGate();

  void Hidden_Enter();
  Sequence TutorialStart_Enter();
  Sequence TutorialOpenTheGate_Enter();
  Sequence TutorialCanPoo_Enter();
  Sequence TutorialDeathRestart_Enter();
  void TutorialFinished_Enter();

  /// Since the duck's chamber was last built.
  static inline PerRun<bool> isPlayerDeathHappen{false};

 private:
  void OnGeneratedDelegate();
  void OnUpdateDelegate();
  void ResumeTutorial();

  Ref<TileObject_FloorPoopstatue> floorPoopstatueGate_;
  Ref<Quest> myTutorialQuest_;
  /// False between the greeting and the explanation of the first poop.
  bool canPoo_ = false;
};

}  // namespace grubbin
