#pragma once

#include "playthrough/player/scripted_player.h"

namespace grubbin {

/// A new game in the hands of a scripted player. It prints the play time, the deaths, the half-hearts lost, the coins
/// and the squad after every quest.
class Campaign : public testing::Test {
 protected:
  explicit Campaign(InputType controls = InputType::TouchJoystick);

  static std::uint64_t Seed();
  static std::string CurrentQuest();
  void PlayOneQuest();
  /// Until that quest is the current one, or behind him.
  void PlayUpTo(std::string_view quest);
  /// Through the outro and the title, and back into the slot.
  void PlayToTheEnd();
  void QuitAndResume();
  void MendTheBridge();
  void Report(std::string_view step) const;

  Playtest game;
  ScriptedPlayer player{game};
};

}  // namespace grubbin
