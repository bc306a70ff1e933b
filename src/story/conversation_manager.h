#pragma once

#include <string>
#include <string_view>

#include "core/singleton_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "story/conversations_list.h"

namespace grubbin {

/// Holds the conversations and the game's one cursor into them: the text that is on screen, if any.
class ConversationManager : public SingletonBehaviour<ConversationManager> {
 public:
  enum class Type { ONLY_TEXT, TEXT_WITH_DIRECTION };

  /// In place of an answer's index: go on from a plain text.
  static constexpr int kContinue = -1;

  void OnCreated() override;

  /// Turns a text into a yes-or-no question. The captions' ids are also what the answer event is raised with.
  static void AddDirection(std::string_view conversationName, int textNum, const std::string& yesTextKey,
                           const std::string& noTextKey);

  static void StartConversation(std::string_view name);
  /// Listeners hear an answer before the cursor moves.
  static void TakeANextStep(int direction);
  /// Null when that step would end the conversation.
  static const ConversationText* GetNextConversationText(int direction);
  static void MakeEndconversation();

  /// The id of the present text.
  static std::string GetText();
  static Color GetTextColor();
  static int GetDirectionsCount();
  /// The id of an answer's caption.
  static std::string GetDirectionText(int indexBiased);

  static bool IsEndOfConversation() { return *endOfConversation; }
  static Type GetCurrentTextType() { return *type; }
  static Type GetConversationType() { return *type; }

  static void SetArguments(OrderedMap<std::string> arguments) { *argumentsDict = std::move(arguments); }
  /// "" for an unknown name.
  static std::string GetArgument(std::string_view key) { return argumentsDict->Get(key); }

  /// No text is on screen. The cloud may still be fading: `World::IsConversationInProgress` covers that too.
  static inline PerRun<bool> endOfConversation{true};
  static inline PerRun<Type> type{Type::ONLY_TEXT};
  /// What fills the marks "[arg=name]" of a text.
  static inline PerRun<OrderedMap<std::string>> argumentsDict;

  /// Raised with the chosen answer's state name. The world empties it at every scene start.
  Event<const std::string&> onConversationEvent;

 private:
  static void ActualizeType();
  static void ActualizeEndOfConversationState() { *endOfConversation = *actText_ == nullptr; }
  /// Tells whether a text is current, and complains in the names of the operations when none is.
  static bool RequireText(std::string_view endedOperation, std::string_view textOperation);

  static inline PerRun<ConversationsList> conversationList_;
  static inline PerRun<const Conversation*> actConversation_{nullptr};
  static inline PerRun<const ConversationText*> actText_{nullptr};
};

}  // namespace grubbin
