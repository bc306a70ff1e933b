#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grubbin {

/// An answer to a question. Choosing one ends the conversation.
struct ConversationDirection {
  std::string textKey;
  /// What the answer event is raised with.
  std::string stateAfter;
};

struct ConversationText {
  std::string textKey;
  std::vector<ConversationDirection> directionsList{};
};

struct Conversation {
  std::string name;
  /// In the order in which they are said; never empty.
  std::vector<ConversationText> texts;
};

/// Every conversation of the game. It holds text ids only, so it serves all languages.
struct ConversationsList {
  /// From the ids of the form "c:name:t:number". One without a number is skipped.
  static ConversationsList FromTextIds(const std::vector<std::string>& ids);
  static ConversationsList GetConversationsListFromTexts();

  /// Null for an unknown name.
  Conversation* Find(std::string_view name);

  std::vector<Conversation> conversations;
};

}  // namespace grubbin
