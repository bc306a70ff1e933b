#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game/playtest.h"

// Short ways for the tests of conversations, quests and characters.

namespace grubbin {

using Names = std::vector<std::string>;

/// Completes the chain up to that quest and makes it current, without its scroll or any interlude.
void JumpToQuest(std::string_view id);
/// "" when there is none.
std::string CurrentQuestId();
/// The conversation whose text is on screen, or "".
std::string ConversationOnScreen();

/// Taps through the playback that is running or about to, up to its end or its question. Gives what was said.
Names Listen(Playtest& game);
/// The hero reaches the figure, and listens.
Names TalkTo(Playtest& game, std::string_view elementId);
void Answer(Playtest& game, bool yes);
/// Waits for the scroll of a new quest, and taps it into its corner.
void DismissScroll(Playtest& game);

}  // namespace grubbin
