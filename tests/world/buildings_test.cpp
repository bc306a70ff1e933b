/*
 * Sets the hero beside an altar, fountains and a house in tiny rooms, and checks what they do to
 * him and what a new visit or a resumed game makes of them. Objects are looked up afresh after a
 * load.
 */
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "economy/recipe_screen.h"
#include "interface/ingame_interface.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "test_chambers.h"
#include "world/building_altar.h"
#include "world/building_fountain.h"

namespace grubbin {
namespace {

bool KnowsMushpoop() {
  return RecipesManager::Instance()->GetRecipeWith("Recipe_Mushpoop")->accessType == Recipe::AccessType::Accessible;
}

TEST(Altar, GivesItsScrollOnceEvenToAGameClosedDuringTheTake) {
  // The first pass quits as soon as `scrollTaken` is set, without waiting for the card; the second
  // sees the card through. Both have to end with the recipe known.
  for (const bool closedDuringTheTake : {true, false}) {
    SCOPED_TRACE(closedDuringTheTake);
    Playtest game(InRoom("@....A.", "A: Buildings/AltarMushpoop"));
    const auto altar = [&game] { return game.Find<Building_Altar>("Buildings/AltarMushpoop"); };
    // The two distances bracket the altar's reach: 2.05 to its left starts nothing in half a
    // second, 1.9 starts the take.
    game.Teleport(altar()->GetPosition() - Vec2(2.05f, 0));
    game.Run(0.5s);
    EXPECT_FALSE(altar()->takingInProgress);

    game.Teleport(altar()->GetPosition() - Vec2(1.9f, 0));
    ASSERT_TRUE(game.RunUntil([&] { return altar()->scrollTaken; }));
    if (!closedDuringTheTake) {
      ASSERT_TRUE(game.RunUntil([] { return IngameInterface::Instance()->recipeScreen->IsCardVisible(); }));
      game.Run(2s);
      game.TapPixel({640, 360});
      ASSERT_TRUE(game.RunUntil([&] { return !altar()->takingInProgress; }));
    }
    // The altar stands at cell 2, so the hero resumes five cells away, out of its reach.
    game.Teleport(CellCentre(-3, 0));
    game.QuitAndResume();
    EXPECT_TRUE(altar()->scrollTaken && KnowsMushpoop());

    game.Teleport(altar()->GetPosition() - Vec2(1.9f, 0));
    game.Run(1s);
    EXPECT_FALSE(altar()->takingInProgress);
    EXPECT_TRUE(altar()->tileParent->IsBlocker());
  }
}

TEST(Fountain, HealsWhenCleanAndStingsWhenDirty) {
  Playtest game(InRoom("..F../...../..@..", "F: Buildings/Fountain"));
  const Ref<TileObject> fountain = game.Find("Buildings/Fountain");
  for (const int expected : {6, 4}) {
    game.Hero()->SetHeartsHalves(1);
    game.Tap(fountain);
    game.Run(5s);
    EXPECT_EQ(game.Hero()->GetHeartsHalves(), expected);
    EXPECT_TRUE(game.Hero()->IsInputEnabled());
    // The second round therefore meets a killed fountain: from 1 half heart the hero ends at 4,
    // not at 6.
    fountain->Kill();
  }
}

TEST(Fountain, TheElvesOneIsDirtyUntilTheWellIsCleaned) {
  Playtest game(InRoom("F.@", "F: Buildings/FountainElfCastle"));
  const auto fountain = [&game] { return game.Find<Building_Fountain>("Buildings/FountainElfCastle"); };
  EXPECT_FALSE(fountain()->IsFountainClean());
  EXPECT_TRUE(fountain()->tileParent->IsBlocker());
  QuestManager::GetQuestWith(QuestId::kDirtyWater)->state = Quest::QuestState::Completed;
  Travel(game, "room");
  EXPECT_TRUE(fountain()->IsFountainClean());
}

TEST(House, BlocksItsSixCellsWithoutMultiplyingItsBlockers) {
  Playtest game(InRoom("...../...../..H../@....", "H: Buildings/CottageRed"));
  Travel(game, "room");
  // The house's own cell and five blockers make six. The room is entered twice, so blockers that
  // were both saved and made anew would come to ten.
  EXPECT_EQ(game.FindAll("Others/ArtificialBlocker").size(), 5);
  EXPECT_EQ(std::ranges::count_if(World::tilesArray->Tiles(), [](const Ref<Tile>& tile) { return tile->IsBlocker(); }),
            6);
}

}  // namespace
}  // namespace grubbin
