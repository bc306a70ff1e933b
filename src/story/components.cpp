/*
 * Tells the component registry about the story's component types: the conversation pieces, the
 * quests and the characters. It holds no state and searches for nothing by itself, since the types
 * are template arguments fixed when the program is built. A new story component therefore needs
 * its header included here and its name put into one of the lists below.
 */
#include "story/components.h"

#include "engine/scene/component_type.h"
#include "story/character.h"
#include "story/character_buttdalf_after_boss.h"
#include "story/character_duck_explain.h"
#include "story/character_duck_in_stars.h"
#include "story/character_duck_tutorial.h"
#include "story/characters/bystanders.h"
#include "story/characters/character_cow.h"
#include "story/characters/character_fartham.h"
#include "story/characters/character_grosswold_tutorial.h"
#include "story/characters/character_rufus_caged.h"
#include "story/characters/offal_exchange.h"
#include "story/characters/scripted_appearances.h"
#include "story/characters/story_figures.h"
#include "story/characters/vendors.h"
#include "story/characters/wizards.h"
#include "story/conversation_background.h"
#include "story/conversation_button.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "story/ingame_quest_button.h"
#include "story/ingame_quest_tracking.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "story/quests/polling_quests.h"
#include "story/quests/quest_destroy_or_kill_tile_objects.h"
#include "story/quests/quest_enter_chamber.h"
#include "story/quests/quest_items_needed.h"
#include "story/quests/quest_talk_with_character.h"
#include "story/story_managers.h"

namespace grubbin {

void RegisterStoryComponents(ComponentRegistry& registry) {
  // The cloud with its pieces and answers, the cursor behind them, and the managers.
  registry.Add<ConversationBackground, ConversationButton, ConversationManager, ConversationObject, StoryManagers>();
  // The base class Quest is listed beside the kinds derived for single goals, as a type of its
  // own.
  registry
      .Add<IngameQuestButton, IngameQuestTracking, Quest, QuestManager, QuestSubscreen, Quest_DestroyOrKillTileObjects,
           Quest_EnterChamber, Quest_ItemsNeeded, Quest_KillAllEnemies, Quest_TalkWithCharacter, Quest_WaitForState>();
  // One header can bring several of these: the wizard's five figures before the boss share one and
  // are still listed singly. Names must match the class declarations letter for letter, odd
  // spellings such as Charater_AdventureAPoops included, or the build stops here.
  registry.Add<Character, Character_Bowl, Character_ButtBro, Character_ButtGoblin, Character_Buttadiel,
               Character_ButtdalfAfterBoss, Character_ButtdalfInHole, Character_ButtdalfInHouse,
               Character_ButtdalfInLatrine, Character_ButtdalfNextToLatrine, Character_ButtdalfRufus,
               Character_Butterio, Character_Buttolas, Character_Centipede, Character_Cow, Character_DuckExplain,
               Character_DuckInStars, Character_DuckTutorial, Character_Dwarf, Character_ElfGuard, Character_Fartham,
               Character_FartyGrubbinhouse, Character_FartyTown, Character_Fireflies, Character_Gnomebutt,
               Character_Grosswold, Character_GrosswoldTutorial, Character_HobnailButt, Character_KnucklepoopFirst,
               Character_Lorella, Character_LorellaInButtdalfHouse, Character_Necromant, Character_PoopVeterans,
               Character_Rufus, Character_RufusCaged, Character_Sam, Character_TomButt, Character_WoundedWorm,
               Charater_AdventureAPoops, SimpleTalker, Vendor>();
}

}  // namespace grubbin
