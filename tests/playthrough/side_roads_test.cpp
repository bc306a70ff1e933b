// What no quest of the story asks for.
#include "front_end/buttons/adventure_buttons.h"
#include "front_end/buttons/slot_buttons.h"
#include "front_end/menu_adventures_screen.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "hero/player.h"
#include "playthrough/campaign.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/tile_object_start_exit.h"

namespace grubbin {
namespace {

class SideRoads : public Campaign {};

TEST_F(SideRoads, TheDwarfMendsTheBridgeForFiveLogs) {
  PlayUpTo(QuestId::kTalkWithNecromant);
  MendTheBridge();
  EXPECT_TRUE(QuestManager::IsCompleted(QuestId::kDwarfWood));
  // TravelTo throws when he gets stuck, so walking to the cyclop's chamber and on to the
  // crossroads is itself the check that the way is open.
  player.TravelTo("chamber_cyclop");
  player.TravelTo("chamber_wild_crossroads");
}

TEST_F(SideRoads, TheCyclopFallsToTheSquadThatBeatTheSpider) {
  PlayUpTo(QuestId::kTalkWithButtdalf);
  MendTheBridge();
  player.Defeat("Enemies/BossCyclop");
  Report("Cyclop");
  player.Gather("Items/Poopano", 1, "Items/Poopano");
}

// Starts from the main menu without the campaign's fixture, tapping through the first slot and the
// first adventure.
TEST(Adventure, IsWonFromAnEmptySlotAndLeadsBackToTheTitle) {
  Playtest game;
  game.OpenMainMenu();
  const Ref<Titlescreen> title = Titlescreen::Instance();
  game.Tap(title->menuButtonAdventures);
  game.Tap(title->slotsScreenInstance->buttonSlot.at(0));
  game.Tap(title->adventuresScreenInstance->adventureList.at(0));
  game.Tap(title->adventuresScreenInstance->popupBetaAcceptButton);

  ScriptedPlayer player(game);
  player.Gather("Items/Adventure_SockChristmas", 5, "Items/Adventure_SockChristmas");
  // The touch is repeated until he is free and the townfart is there, because the next line needs
  // that object to exist.
  player.Touch(game.Find("Characters/AdventureAPoops"), [&] { return player.IsFree() && game.Find(kTownfartId); });
  // Leaving the adventure shows in the scene changing to the menu, where there is no free hero to
  // wait for.
  player.Touch(game.Find(kTownfartId), [] { return Stage::SceneName() == "menu"; });
}

}  // namespace
}  // namespace grubbin
