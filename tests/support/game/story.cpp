/*
 * Plays the story through a running `Playtest`: jumps to a quest, starts talks, taps through them
 * and notes what was said. `Listen` stops at a question and leaves it open, so that `Answer` can
 * follow and a further `Listen` can pick up the rest.
 */
#include "support/game/story.h"

#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "interface/ingame_interface.h"
#include "story/character_duck_in_stars.h"
#include "story/conversation_button.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr Vec2 kFreePixel{640, 200};
constexpr int kLongestTalk = 60 * kFramesPerSecond;

bool IsTalking() { return World::Instance()->IsConversationInProgress(); }

}  // namespace

void JumpToQuest(std::string_view id) {
  QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith(id), true);
  IngameInterface::Instance()->questSubscreen->ForceHide();
  Character_DuckInStars::ResetCutsceneInStarsToQueueConversation();
}

std::string CurrentQuestId() {
  const auto quest = QuestManager::GetCurrentQuest();
  return quest ? quest->GetQuestId() : "";
}

std::string ConversationOnScreen() {
  // Takes the second of the parts between colons: "a:b:c" gives "b".
  return ConversationManager::IsEndOfConversation() ? "" : Split(ConversationManager::GetText(), ':').at(1);
}

Names Listen(Playtest& game) {
  Names heard;
  EXPECT_TRUE(game.RunUntil(IsTalking)) << "Nobody speaks.";
  for (const int end = Time::Frame() + kLongestTalk; IsTalking() && Time::Frame() < end;) {
    const std::string name = ConversationOnScreen();
    // A conversation stays on screen for several taps, so repeats in a row are noted once: a, a,
    // b, a becomes a, b, a.
    if (!name.empty() && (heard.empty() || heard.back() != name)) heard.push_back(name);
    if (!name.empty() && ConversationManager::GetDirectionsCount() > 0) return heard;
    if (name.empty()) {
      // Nothing is on screen at this moment, so a frame passes without a tap.
      game.Step();
    } else {
      game.TapPixel(kFreePixel);
    }
  }
  return heard;
}

Names TalkTo(Playtest& game, std::string_view elementId) {
  game.Find(elementId)->OnTouchTileObject();
  return Listen(game);
}

void Answer(Playtest& game, bool yes) {
  game.Run(0.4s);
  // Fetched after the wait, so that the buttons belong to the cloud that shows now.
  const auto cloud = World::Instance()->currentConversationObject;
  game.Tap(yes ? cloud->buttonDirection1 : cloud->buttonDirection2);
}

void DismissScroll(Playtest& game) {
  const auto scroll = IngameInterface::Instance()->questSubscreen;
  // The scroll must be waiting to be hidden before the tap can dismiss it.
  ASSERT_TRUE(game.RunUntil([scroll] { return scroll->waitToHideInProgress; }));
  game.Run(0.6s);
  game.TapPixel(kFreePixel);
  ASSERT_TRUE(game.RunUntilPlayable());
}

}  // namespace grubbin
