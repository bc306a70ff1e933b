/*
 * Names the story's quests as compile-time text, so that code can ask for one by id without
 * repeating the string. A constant can be handed to lookups such as QuestManager::GetQuestWith,
 * and kAll holds the same constants as one list to walk over. An id is the part of a template's
 * name after its number, so renumbering a quest leaves its constant as it is.
 */
#pragma once

#include <array>
#include <string_view>

/// The quests that the code knows by name, in the order of the story.
namespace grubbin::QuestId {

// QuestManager::FulfilQuestsBefore completes this quest and the next one by name, apart from the
// chain that it walks afterwards, so both ids must name a loaded quest.
inline constexpr std::string_view kTutorial = "Tutorial";
inline constexpr std::string_view kTownfartExplained = "TownfartExplained";
// The walk in QuestManager::FulfilQuestsBefore starts here and follows nextQuest, so it does not
// complete a step that is placed ahead of this one.
inline constexpr std::string_view kKillAllButtcrawlers = "KillAllButtcrawlers";
inline constexpr std::string_view kTalkWithGrosswold = "TalkWithGrosswold";
inline constexpr std::string_view kTalkWithBowl = "TalkWithBowl";
inline constexpr std::string_view kRescueRufus = "RescueRufus";
// The digit belongs to the id: this is a quest of its own beside kTalkWithBowl, and a lookup for
// one does not find the other.
inline constexpr std::string_view kTalkWithBowl2 = "TalkWithBowl2";
inline constexpr std::string_view kTalkWithNecromant = "TalkWithNecromant";
inline constexpr std::string_view kTalkWithTombutt = "TalkWithTombutt";
inline constexpr std::string_view kFindSymphony = "FindSymphony";
inline constexpr std::string_view kGiveSymphonyToTombutt = "GiveSymphonyToTombutt";
inline constexpr std::string_view kTalkWithButtadiel = "TalkWithButtadiel";
inline constexpr std::string_view kDirtyWater = "DirtyWater";
inline constexpr std::string_view kTalkWithButtadiel2 = "TalkWithButtadiel2";
inline constexpr std::string_view kTalkWithGate = "TalkWithGate";
inline constexpr std::string_view kTalkWithButtdalf = "TalkWithButtdalf";
inline constexpr std::string_view kFindRecipe = "FindRecipe";
inline constexpr std::string_view kGiveRecipeToButtdalf = "GiveRecipeToButtdalf";
inline constexpr std::string_view kTalkWithLorella = "TalkWithLorella";
inline constexpr std::string_view kFindFlowers = "FindFlowers";
inline constexpr std::string_view kGiveFlowersToLorella = "GiveFlowersToLorella";
inline constexpr std::string_view kTalkWithButtdalf2 = "TalkWithButtdalf2";
inline constexpr std::string_view kFindButtdalfInHole = "FindButtdalfInHole";
inline constexpr std::string_view kUseKey = "UseKey";
inline constexpr std::string_view kChapterOneFinished = "ChapterOneFinished";
inline constexpr std::string_view kDwarfWood = "DwarfWood";

// The size is deduced, 26 at present, but the list is kept by hand: a new constant above is absent
// here until it is added, and the compiler does not object.
inline constexpr std::array kAll{kTutorial,
                                 kTownfartExplained,
                                 kKillAllButtcrawlers,
                                 kTalkWithGrosswold,
                                 kTalkWithBowl,
                                 kRescueRufus,
                                 kTalkWithBowl2,
                                 kTalkWithNecromant,
                                 kTalkWithTombutt,
                                 kFindSymphony,
                                 kGiveSymphonyToTombutt,
                                 kTalkWithButtadiel,
                                 kDirtyWater,
                                 kTalkWithButtadiel2,
                                 kTalkWithGate,
                                 kTalkWithButtdalf,
                                 kFindRecipe,
                                 kGiveRecipeToButtdalf,
                                 kTalkWithLorella,
                                 kFindFlowers,
                                 kGiveFlowersToLorella,
                                 kTalkWithButtdalf2,
                                 kFindButtdalfInHole,
                                 kUseKey,
                                 kChapterOneFinished,
                                 kDwarfWood};

}  // namespace grubbin::QuestId
