#pragma once

#include <string>
#include <string_view>

#include "story/character.h"

namespace grubbin {

/// The guide of the starry interlude, which a quest queues and an exit then slips in before its own chamber.
class Character_DuckInStars : public Character {
 public:
  static constexpr std::string_view kChamberId = "cutscene_duckinstars";

  /// With no chamber, the next exit leads to it.
  static void SetCutsceneInStarsToQueueConversation(std::string_view conversation, std::string_view whenEnterToChamber);
  static void ResetCutsceneInStarsToQueueConversation();
  /// Where play goes on afterwards.
  static void SetCutsceneInStarsNextChamber(std::string_view nextChamber, std::string_view nextStart);
  /// Whether the interlude comes before that chamber.
  static bool DoShowDuckInStart(std::string_view nextChamber);

  static bool IsDuckInStarsCutscene() { return *queueDuckInStarsCutscene_; }
  static const std::string& GetDuckInStarsConversation() { return *duckConversation_; }
  static const std::string& GetDuckWhenEnterToChamber() { return *duckWhenEnterToChamber_; }

  void OnAwakeAndRegisterDelegates() override;

 private:
  void OnGeneratedDelegate();
  Sequence CutsceneSequence();
  Sequence FullscreenSparksSequence();

  static inline PerRun<bool> queueDuckInStarsCutscene_{false};
  static inline PerRun<std::string> duckConversation_;
  static inline PerRun<std::string> duckWhenEnterToChamber_;
  static inline PerRun<std::string> nextChamberName_;
  static inline PerRun<std::string> nextChamberStartId_;
};

}  // namespace grubbin
