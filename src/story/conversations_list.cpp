/*
 * Builds the conversations from a flat list of text ids: row numbers are gathered under their
 * conversation's name, sorted, and turned back into text keys.
 */
#include "story/conversations_list.h"

#include "core/texts_from_csv.h"
#include "engine/base/ordered_map.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"

namespace grubbin {

ConversationsList ConversationsList::FromTextIds(const std::vector<std::string>& ids) {
  OrderedMap<std::vector<int>> numbersByName;
  for (const std::string& id : ids) {
    const std::vector<std::string> parts = Split(id, ':');
    if (parts.front() != "c") continue;
    // "c:intro:t:12" splits into four parts with the number last, so the size is checked before
    // parts[3] is read. A name enters the map only along with a number, which keeps every
    // conversation non-empty.
    if (const auto number = parts.size() > 3 ? TryParseInt(parts[3]) : std::nullopt) {
      numbersByName[parts[1]].push_back(*number);
    } else {
      ReportProblem("The conversation row '{}' has no number.", id);
    }
  }

  ConversationsList list;
  for (auto& [name, numbers] : numbersByName) {
    // Sorted as numbers, 2 comes before 10; as text it would not.
    std::ranges::sort(numbers);
    Conversation conversation{name, {}};
    for (const int number : numbers) conversation.texts.push_back({fmt::format("c:{}:t:{}", name, number)});
    list.conversations.push_back(std::move(conversation));
  }
  return list;
}

ConversationsList ConversationsList::GetConversationsListFromTexts() {
  TextsFromCSV::LoadUnlessLoaded();
  return FromTextIds(TextsFromCSV::Ids());
}

Conversation* ConversationsList::Find(std::string_view name) {
  const auto found = std::ranges::find(conversations, name, &Conversation::name);
  // The pointer leads into the vector and is invalidated when that reallocates.
  return found == conversations.end() ? nullptr : &*found;
}

}  // namespace grubbin
