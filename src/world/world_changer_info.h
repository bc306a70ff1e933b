#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hero/player_low.h"
#include "hero/poop_low.h"
#include "world/chamber_change_options.h"

namespace grubbin {

/// What is carried over the scene load from one chamber to the next.
struct WorldChangerInfo {
  struct NextStartLow {
    /// The link id to arrive at.
    std::optional<std::string> nextStartExitName;
  };

  /// In place of a number of heart halves: as many as the hero has now.
  static constexpr int kHerosOwn = -1;

  void SetChapterTextToDisplay(std::string_view chapter, std::string_view title);
  void OnChapterTextDisplayed() { SetChapterTextToDisplay("", ""); }

  /// With 0 halves the hero dies at once.
  void CreatePlayerLow(int heartHalves = kHerosOwn, int maxHeartHalves = kHerosOwn, bool forceReset = false);
  void StartWithRecoveredHp();
  void StartWithPlayerLow() const;

  /// From entries such as "Poops/APoop:3", of which a damaged one is logged and left out; without a list, from the
  /// squad.
  void CreatePoopsLow(const OptionalTexts& entries = {});
  void StartWithPlayerPoops(bool hidden) const;

  void CreateQuestLow(std::string_view id) { questId = id; }
  /// Sets the quests' states from entries such as "Tutorial:2".
  static void StartWithQuestLow(const std::vector<std::string>& entries, std::optional<std::string> currentQuestId);
  /// Rebuilds the poops panel from recipe names. `currentRecipe` is the element id of a poop.
  static void CreatePoopRecipesButtons(std::string_view currentRecipe, const OptionalTexts& recipes);

  std::string lastChamberLaunchedName;
  /// "" starts a new game.
  std::string nextChamberToLaunchName;
  NextStartLow nextStartLow;
  /// The next generation applies the current slot's header first.
  bool slotLoaded = false;
  /// The text ids of a chapter card to show at the next start, or "".
  std::string chapterText;
  std::string titleText;
  std::string questId;
  PlayerLow playerLow;
  std::vector<PoopLow> poops;
};

}  // namespace grubbin
