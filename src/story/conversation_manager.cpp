/*
 * Moves one cursor, shared by the whole game, through the loaded conversations. StartConversation
 * puts it on the first text, TakeANextStep reports a chosen answer and moves on, and a null cursor
 * means that the conversation is over. The end flag and the text's type are derived from the
 * cursor, so whatever moves it must refresh the flag as well.
 */
#include "story/conversation_manager.h"

#include "engine/base/lists.h"
#include "engine/base/problems.h"

namespace grubbin {
namespace {

constexpr Color kTextColor{100 / 255.0f, 68 / 255.0f, 68 / 255.0f, 1};

}  // namespace

void ConversationManager::OnCreated() {
  // Only the singleton's own instance goes on. Loading the list again would replace texts that the
  // cursor may point into.
  if (DoesInstanceExist() != this) return;
  SingletonBehaviour::OnCreated();
  GetNode().KeepAcrossScenes();

  *conversationList_ = ConversationsList::GetConversationsListFromTexts();
  // Has to follow the loading, as the answers are added to the loaded texts. Text 0 is the first
  // one, so these conversations open with their question.
  AddDirection("bowl_shop", 0, "conversation_bowl_yes", "conversation_bowl_no");
  AddDirection("samronchest_advertis", 0, "samronchest_advertis_yes", "samronchest_advertis_no");
  AddDirection("fartham_play", 0, "conversation_fartham_yes", "conversation_fartham_no");
  AddDirection("pedestal_addcollectable", 0, "pedestal_addcollectable_yes", "pedestal_addcollectable_no");
}

void ConversationManager::AddDirection(std::string_view conversationName, int textNum, const std::string& yesTextKey,
                                       const std::string& noTextKey) {
  Conversation* conversation = conversationList_->Find(conversationName);
  if (!conversation) return;
  auto& answers = conversation->texts.at(textNum).directionsList;
  // The order is the answer's index: yes is 0 and no is 1, which is what the cloud's input hands
  // to TakeANextStep.
  answers.push_back({yesTextKey, yesTextKey});
  answers.push_back({noTextKey, noTextKey});
}

void ConversationManager::StartConversation(std::string_view name) {
  const Conversation* conversation = conversationList_->Find(name);
  if (!conversation) {
    ReportProblem("ConversationManager : StartConversaton(name = {}) : Conversation doesn't exist.", name);
    // The cursor stays where it was, so after an ended conversation the end flag still holds and
    // the cloud skips this entry.
    return;
  }
  *actConversation_ = conversation;
  *actText_ = &conversation->texts.front();
  ActualizeEndOfConversationState();
  ActualizeType();
}

void ConversationManager::TakeANextStep(int direction) {
  // kContinue is -1 and fails the range check, so going on from a plain text raises no event.
  if (RequireText("NextStep", "NextStep") && direction >= 0 && direction < GetDirectionsCount()) {
    Instance()->onConversationEvent((*actText_)->directionsList[direction].stateAfter);
  }
  *actText_ = GetNextConversationText(direction);
  ActualizeEndOfConversationState();
  ActualizeType();
}

const ConversationText* ConversationManager::GetNextConversationText(int direction) {
  const ConversationText* text = *actText_;
  if (*type == Type::ONLY_TEXT && direction < 0) {
    // Steps by pointer, as the texts lie side by side. With three texts the cursor goes from 0 to
    // 1 to 2, and then to null.
    return text && text != &(*actConversation_)->texts.back() ? text + 1 : nullptr;
  }
  if (!text || direction < 0 || direction >= Count(text->directionsList)) {
    LogError("ConversationManager : NextStep(direction={}) : Wrong direction number.", direction);
  }
  // An answer ends the conversation, whichever it was. A wrong index does so too, after the log
  // entry.
  return nullptr;
}

void ConversationManager::MakeEndconversation() {
  *actText_ = nullptr;
  ActualizeEndOfConversationState();
}

std::string ConversationManager::GetText() { return RequireText("GetText", "GetText") ? (*actText_)->textKey : ""; }

Color ConversationManager::GetTextColor() {
  // Called just for its log entry; the colour is the same with or without a text.
  RequireText("GetText", "GetText");
  return kTextColor;
}

int ConversationManager::GetDirectionsCount() {
  return RequireText("GetDirectionsCount", "GetText") ? Count((*actText_)->directionsList) : 0;
}

std::string ConversationManager::GetDirectionText(int indexBiased) {
  if (!RequireText("GetDirectionText", "GetDirectionText") || indexBiased < 0) return "";
  if (indexBiased < GetDirectionsCount()) return (*actText_)->directionsList[indexBiased].textKey;
  LogError("ConversationManager : GetDirectionText (i = {}) : Out of array's index.", indexBiased);
  return "";
}

void ConversationManager::ActualizeType() {
  // Without a text the type keeps its last value, so ask for the end of the conversation before
  // relying on it.
  if (*actText_) *type = (*actText_)->directionsList.empty() ? Type::ONLY_TEXT : Type::TEXT_WITH_DIRECTION;
}

bool ConversationManager::RequireText(std::string_view endedOperation, std::string_view textOperation) {
  if (*actText_) return true;
  LogError("ConversationManager : {} : endOfConversation = true : Looks like conversation didn't start or it is ended.",
           endedOperation);
  LogError("ConversationManager : {} : actText = null", textOperation);
  return false;
}

}  // namespace grubbin
