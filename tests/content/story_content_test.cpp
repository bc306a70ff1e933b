/*
 * Checks the story's templates and texts against each other: the chain of quests, the things that
 * quests name, the figures and their conversations, the subtitles and the title screen. The
 * fixture loads texts before quests, and the tests then go through the quest dictionary, the list
 * of conversations or the templates. Texts are measured in each language on a copy of the real
 * label, with their arguments filled in. Several tests protect rules that link two places, such as
 * a quest's target and whether its remains stay in the chamber.
 */
#include <gmock/gmock.h>

#include "app/game_components.h"
#include "chamber_objects/items_dropper.h"
#include "core/global_settings.h"
#include "core/sounds_for_tile_object.h"
#include "core/texts_from_csv.h"
#include "core/voice_over_from_xml.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "front_end/menu_button_switcher.h"
#include "front_end/titlescreen.h"
#include "story/character.h"
#include "story/conversation_object.h"
#include "story/conversations_list.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "story/quests/quest_destroy_or_kill_tile_objects.h"
#include "story/quests/quest_items_needed.h"
#include "story/quests/quest_talk_with_character.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

// Two helpers are shared by the tests: one measures a text in all languages, the other tells which
// elements a quest depends on.
class StoryContent : public testing::Test {
 protected:
  void SetUp() override {
    TextsFromCSV::LoadUnlessLoaded();
    QuestManager::LoadQuests();
  }

  static void ExpectFits(Ref<Text> labelTemplate, const std::string& id) {
    // Works on a copy, so the loaded template keeps its own text for the next check.
    const Ref<Text> label = Instantiate(labelTemplate);
    for (const std::string_view language : kLanguages) {
      Text::SetLanguage(language);
      // Arguments are filled in first, because the finished text may be longer or shorter than the
      // one with placeholders.
      label->text = ConversationObject::GetTextWithArguments(TextsFromCSV::GetText(id, language, true));
      EXPECT_FALSE(label->Overflows()) << id << " in " << language;
      EXPECT_THAT(label->MissingIcons(), testing::IsEmpty()) << id;
    }
  }

  // Gives ids relative to Elements. A quest of another class gives an empty list, so the loops
  // over it do nothing; a new class that names elements needs a line here to be checked.
  static std::vector<std::string> ElementsNamedBy(Ref<Quest> quest) {
    if (const auto talk = quest.As<Quest_TalkWithCharacter>()) return {talk->characterToTalkWith};
    if (const auto items = quest.As<Quest_ItemsNeeded>()) return items->conditionItems;
    if (const auto destroy = quest.As<Quest_DestroyOrKillTileObjects>()) return destroy->tileObjectId;
    return {};
  }

  TestEngine engine{{}, GameComponents()};
};

TEST_F(StoryContent, TheChainRunsThroughEveryVisibleQuestInRisingOrder) {
  for (const std::string_view id : QuestId::kAll) EXPECT_TRUE(QuestManager::GetQuestWith(id)) << id;

  std::set<std::string> chain;
  // The walk follows nextQuest from the first quest until one has no successor. That last one is
  // not put into the chain, so it must not be marked as an ingameQuest.
  Ref<Quest> quest = QuestManager::GetQuestWith(QuestId::kKillAllButtcrawlers);
  for (; quest->nextQuest; quest = quest->nextQuest) {
    // Numbers must rise strictly, which also ends the walk: a chain that ran in a circle would
    // have to fall somewhere, and the assertion stops it there.
    ASSERT_LT(quest->GetQuestNum(), quest->nextQuest->GetQuestNum());
    chain.insert(quest->GetQuestId());
  }
  EXPECT_EQ(quest->GetQuestId(), QuestId::kChapterOneFinished);

  for (const auto& [id, each] : QuestManager::GetQuestsDictionary()) {
    // Two digits with an optional letter keep the comparison of texts in the right order: "09"
    // comes before "10", and "12" before "12a". A bare "9" would come after "10".
    EXPECT_THAT(each->GetQuestNum(), testing::MatchesRegex("[0-9][0-9][a-z]?")) << id;
    // Works both ways: a quest in the chain must be visible, and a visible quest must be in the
    // chain.
    EXPECT_EQ(each->ingameQuest, chain.contains(id)) << id;
  }
}

TEST_F(StoryContent, WhatAQuestNamesExistsAndItsTextsFitTheScroll) {
  const auto scroll = Resources::Load<QuestSubscreen>("Story/QuestScroll");
  ConversationsList conversations = ConversationsList::GetConversationsListFromTexts();
  for (const auto& [id, quest] : QuestManager::GetQuestsDictionary()) {
    for (const std::string& element : ElementsNamedBy(quest)) {
      EXPECT_TRUE(Resources::LoadTemplate("Elements/" + element)) << id << " names " << element;
    }
    // Just the quests that launch a cutscene this way need their conversation to exist.
    if (quest->afterCompletedLaunchCutsceneWithStarsBeforeNextChamber) {
      EXPECT_TRUE(conversations.Find(quest->duckInStartConversationName)) << id;
    }
    // Hidden quests never need an icon or texts for the scroll.
    if (!quest->ingameQuest) continue;
    EXPECT_TRUE(quest->questIcon) << id;
    ExpectFits(scroll->titleText, quest->GetTitleTextId());
    ExpectFits(scroll->descriptionText, quest->GetDescriptionTextId());
  }
  ExpectFits(scroll->tapHintText, "discovery_continue");
}

TEST_F(StoryContent, NoQuestCanBeLeftWaitingForWhatHasAlreadyHappened) {
  for (const auto& [id, quest] : QuestManager::GetQuestsDictionary()) {
    // Begun in another chamber, it would not look at what the hero holds.
    if (quest.As<Quest_ItemsNeeded>()) EXPECT_EQ(quest->inChamber, "") << id;
    // The second rule concerns quests that wait for something to be destroyed or killed; the rest
    // are done here.
    if (!quest.As<Quest_DestroyOrKillTileObjects>()) continue;
    // Only their remains tell that they were destroyed before the quest began.
    for (const std::string& target : ElementsNamedBy(quest)) {
      // Each target has to leave its remains, so this flag must be off.
      EXPECT_FALSE(Resources::Load<TileObject>("Elements/" + target)->destroyTileObjectOnLeftOver) << target;
    }
  }
}

// They leave by dying, anew at every visit.
TEST_F(StoryContent, FiguresThatTheStoryTakesAwayLeaveWithoutATrace) {
  // A std::string, so that the name can be joined to the path below.
  for (const std::string name :
       {"ButtdalfNextToLatrine", "ButtdalfInLatrine", "ButtdalfInHouse", "LorellaInButtdalfHouse"}) {
    const auto figure = Resources::LoadTemplate("Elements/Characters/" + name);
    EXPECT_FALSE(figure->GetComponentInChildren<ItemsDropper>()) << name;
    for (const auto& holder : figure->GetComponentsInChildren<SoundsForTileObject>()) {
      // A figure may have several sound holders, and none of them may hold this sound.
      EXPECT_FALSE(holder->sounds.Contains("destruct")) << name;
    }
  }
}

TEST_F(StoryContent, EveryTextFitsTheCloudAndAQuestionIsOneText) {
  const auto cloud = Resources::Load<ConversationObject>("Story/Conversation");
  ConversationsList list = ConversationsList::GetConversationsListFromTexts();
  for (const Conversation& conversation : list.conversations) {
    // Measured on the label of the cloud that the game itself uses, with each text taken by its
    // key.
    for (const ConversationText& text : conversation.texts) ExpectFits(cloud->richText, text.textKey);
  }
  for (const char* question : {"bowl_shop", "fartham_play", "samronchest_advertis"}) {
    // Stops the test when a question is missing, since the next line reads its texts.
    ASSERT_TRUE(list.Find(question));
    EXPECT_EQ(list.Find(question)->texts.size(), 1) << question;
  }
}

// A base that names a plainer class after one that names a character adds a second object instead of merging.
TEST_F(StoryContent, EveryCharacterIsOneObjectWithAPlaceForItsCloud) {
  for (const auto& character : Resources::LoadAll<Character>("Elements")) {
    // The search covers the whole tree including the character itself, so 1 means that no second
    // object sits beside or below it.
    EXPECT_EQ(character->GetNode().GetComponentsInChildren<TileObject>().size(), 1) << character->elementId;
    EXPECT_TRUE(character->GetNode().Find("Helpers/ConversationPoint")) << character->elementId;
  }
}

TEST_F(StoryContent, SubtitlesParseAndFollowOneAnother) {
  int files = 0;
  for (const std::string& path : Resources::List("Texts", ".xml")) {
    // Starts anew for each file. A line may begin at the very moment the last one ends: 0 to 2.5
    // followed by 2.5 to 4 passes, while a start at 2.4 would overlap and fail.
    float time = 0;
    for (const VoiceOverXML& line : VoiceOverFromXML::Parse(*Resources::LoadText(path)).voiceOverListXML) {
      EXPECT_GE(line.startTime, time) << path << ": " << line.text;
      EXPECT_GT(line.endTime, line.startTime) << path << ": " << line.text;
      time = line.endTime;
    }
    ++files;
  }
  // An empty or shortened listing would otherwise pass without a single line being read.
  EXPECT_GE(files, 3);
}

TEST_F(StoryContent, TheTitleHasAMottoForEveryLanguageAndThePadCannotGetStuck) {
  const auto logo = Resources::LoadTemplate(Titlescreen::kArtwork)->Find<Skeleton>("Logo");
  // The name of the animation ends in the language code in capitals, so "en" needs "language_EN".
  // A new language needs its animation in the logo.
  for (const std::string_view language : kLanguages) EXPECT_TRUE(logo->HasAnimation("language_" + ToUpper(language)));

  for (const std::string& path : Resources::List("FrontEnd", ".yaml")) {
    // Parts and the cutscene are left out; each other front end template must keep its switchers
    // from selecting disabled buttons.
    if (path.starts_with("FrontEnd/Parts/") || path == "FrontEnd/Cutscene") continue;
    for (const auto& node : Resources::LoadTemplate(path)->GetComponentsInChildren<MenuButtonSwitcher>()) {
      EXPECT_FALSE(node->canSelectDisabled) << node->GetNode().Path();
    }
  }
}

}  // namespace
}  // namespace grubbin
