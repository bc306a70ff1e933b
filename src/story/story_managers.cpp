/*
 * Creates the conversation and quest managers from their templates, each only where no instance
 * exists, so a later scene goes on with the ones already there.
 */
#include "story/story_managers.h"

#include "engine/resources/fields.h"
#include "story/conversation_manager.h"
#include "story/quest_manager.h"

namespace grubbin {

void StoryManagers::Describe(Fields& fields) {
  fields("conversationManagerTemplate", conversationManagerTemplate_);
  fields("questManagerTemplate", questManagerTemplate_);
}

void StoryManagers::OnCreated() {
  if (!ConversationManager::DoesInstanceExist()) Instantiate(conversationManagerTemplate_);
  if (!QuestManager::DoesInstanceExist()) Instantiate(questManagerTemplate_);
}

}  // namespace grubbin
