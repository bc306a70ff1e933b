/*
 * Covers how a poop is made, how the squad arranges itself round the hero and how it moves on to
 * another chamber. GiveIngredients fills the static inventory and returns the recipe, which a test
 * hands to PoopingSequence or leaves for the button to use. The sequence runs over many frames, so
 * taps and stick moves are fed in while it is under way. The squad tests compare positions with
 * the slots of the formation, which hang on a transform behind the hero.
 */
#include "chamber_objects/item.h"
#include "chamber_objects/recipes_manager.h"
#include "core/animation_framework.h"
#include "engine/input/input.h"
#include "hero/formation.h"
#include "hero/player_user_interface.h"
#include "hero/poop_low.h"
#include "interface/camera_manager.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

// A plain function, so that it can be handed to RunUntil as the condition.
bool IsPooping() { return PlayerUserInterface::Instance()->IsPoopingInProgress(); }

// Adds one portion of the recipe to whatever is already held. The ingredients and their counts are
// parallel lists, matched by index.
Ref<Recipe> GiveIngredients(std::string_view recipeName) {
  const Ref<Recipe> recipe = RecipesManager::Instance()->GetRecipeWith(recipeName);
  for (std::size_t i = 0; i < recipe->ingredients.size(); ++i) {
    Player::AddItemToInventory(recipe->ingredients[i]->elementId, recipe->ingredientsCount[i]);
  }
  // The items went straight into the inventory, so the button's number is brought up to date here.
  IngameInterface::Instance()->RefreshButtonPoopNumberText();
  return recipe;
}

TEST(Pooping, TheFirstPoopTakesItsTimeWhateverIsTapped) {
  Playtest game({.chamber = "arena"});
  // Emptied first, so that the zero carrots at the end show that the recipe took exactly its own
  // portion.
  Player::ClearInventory(false);
  const Ref<PlayerUserInterface> controls = PlayerUserInterface::Instance();
  // The flag marks the first poop, which a tap on the ground cannot cancel. It is still under way
  // after 1.3 seconds and done by about 1.55.
  controls->Start(controls->PoopingSequence(GiveIngredients("Recipe_APoop"), true));
  game.Tap(game.Hero()->GetPosition() + Vec2(3, 0));
  game.Run(1.3s);
  EXPECT_TRUE(IsPooping());
  EXPECT_NEAR(CameraManager::Instance()->orthoSizeAdditional, -0.72f, 0.05f);

  game.Run(0.25s);
  EXPECT_TRUE(controls->IsPoopingSuccessful());
  EXPECT_EQ(game.Hero()->myPoops.size(), 1);
  EXPECT_EQ(Held(kCarrot), 0);
}

TEST(Pooping, ATapOnTheGroundCancelsALaterOneButATapOnAnEnemyDoesNot) {
  Playtest game({.chamber = "arena"});
  const Ref<TileObject> enemy = game.Place(kSandbag, {-3, 0});
  GiveIngredients("Recipe_APoop");
  const int carrots = Held(kCarrot);
  game.Step();
  game.Tap(IngameInterface::Instance()->buttonPoop);
  ASSERT_TRUE(game.RunUntil(IsPooping, 1s));
  game.Step(5);
  game.Tap(game.Hero()->GetPosition() + Vec2(1, 1));
  EXPECT_FALSE(IsPooping());
  EXPECT_TRUE(game.Hero()->myPoops.empty());
  // A cancelled attempt costs nothing, and the second attempt below relies on that: it gets no new
  // ingredients.
  EXPECT_EQ(Held(kCarrot), carrots);

  game.Run(1s);
  game.Tap(IngameInterface::Instance()->buttonPoop);
  ASSERT_TRUE(game.RunUntil(IsPooping, 1s));
  game.Step(5);
  game.Tap(enemy);
  EXPECT_TRUE(game.RunUntil([&] { return game.Hero()->myPoops.size() == 1; }, 5s));
}

TEST(Pooping, AKindWithoutALimitOfItsOwnCanBeMade) {
  Playtest game({.chamber = "arena"});
  const Ref<Recipe> recipe = GiveIngredients("Recipe_Firepoop");
  // A product without a limit of its own falls back to the size of the whole formation.
  EXPECT_EQ(recipe->product->GetMaxNumber(), Formation::unitsMax);
}

TEST(Pooping, AStickThatWasHeldFromTheStartCancelsOnlyAfterItWasLetGo) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  SetUpgradeValue("PoopingTime", 5);
  const auto holdStick = [&](float push) {
    InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, push);
    game.Step(5);
  };
  // Pushed before the sequence starts, and still pushed after it. Such a push does not cancel;
  // letting go arms the stick, and the next push cancels.
  holdStick(1);
  const Ref<PlayerUserInterface> controls = PlayerUserInterface::Instance();
  controls->Start(controls->PoopingSequence(GiveIngredients("Recipe_APoop"), false));
  holdStick(1);
  holdStick(0);
  EXPECT_TRUE(IsPooping());
  holdStick(1);
  EXPECT_FALSE(IsPooping());
  EXPECT_TRUE(game.Hero()->myPoops.empty());
}

TEST(Pooping, AStoredIdThatIsNoPoopMakesNothing) {
  Playtest game({.chamber = "arena"});
  // An unknown id, the id of an element that is no poop, and an empty id all give null.
  for (const char* id : {"Poops/Nonsense", "Items/Carrot", ""}) {
    EXPECT_FALSE(PlayerUserInterface::Instance()->MakePoopWith(id, true)) << id;
  }
  // The carrot's id must not leave a carrot lying in the chamber either.
  EXPECT_FALSE(game.Find(kCarrot));
  // The text needs an id, a colon and a number; here the colon, the number or its digits are
  // lacking.
  for (const char* text : {"Poops/APoop", "Poops/APoop:", "Poops/APoop:many"}) EXPECT_FALSE(PoopLow::FromString(text));
}

TEST(Squad, KeepsUpBehindHimAndSettlesInItsRows) {
  Playtest game({.chamber = "arena", .squad = std::vector(5, kBasicPoop)});
  const Ref<Player> hero = game.Hero();
  PlayerUserInterface::Instance()->PlayerMove(hero->GetPosition() + Vec2(-10, 0));
  game.Run(1.5s);
  for (int frame = 0; frame < 45; ++frame) {
    game.Step();
    for (const Ref<Poop>& poop : hero->myPoops) {
      // He walks towards smaller x, so behind him means a larger x.
      ASSERT_GT(poop->GetPosition().x, hero->GetPosition().x);
      ASSERT_LT(Distance(poop->GetPosition(), hero->GetPosition()), 2.2f);
      ASSERT_EQ(poop->animationFramework->GetCurrentAnimation(), "walk");
    }
  }

  game.Run(2s);
  // Slots in the anchor's own space: a row of three at 0.6, then a row of two at 1.3, shifted by
  // half the 0.7 spacing so that they stand in the gaps.
  const std::array<Vec2, 5> slots{{{0.6f, -0.7f}, {0.6f, 0}, {0.6f, 0.7f}, {1.3f, -0.35f}, {1.3f, 0.35f}}};
  const Affine& anchor = hero->GetAnusTransform()->WorldTransform();
  // The anchor turns and moves with him, so each world position is taken back into its space
  // before it is compared.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_LT(Distance(anchor.InversePoint(hero->myPoops[i]->GetPosition()), slots[i]), 0.25f) << i;
  }
}

TEST(Squad, SlotsStopShortOfAWallAndAreSharedBeyondFifteen) {
  Playtest game(Yard("", {"W...", "W@..", "W..."}));
  game.Teleport(game.Hero()->GetPosition() + Vec2(0.3f, 0));
  const Ref<Formation> formation = Formation::Instance();
  // The slots are computed from this transform, so it has to follow the teleport before any slot
  // is read.
  formation->SetTransformFromPlayerAnus();
  // The face of the wall lies half a tile to the left of the centre of his tile, and the slot
  // stops 0.32 short of it.
  const float wall = game.Hero()->playerTileParent->GetPosition().x - World::tileSize / 2;
  EXPECT_NEAR(formation->GetTransformInFormation(2, 3)->Position().x, wall + 0.32f, 0.03f);
  // Past fifteen the numbers start over, so poop 16 shares the slot of poop 1.
  EXPECT_EQ(formation->GetTransformInFormation(16, 17), formation->GetTransformInFormation(1, 15));
}

// A small blocker leaves room in its cell, where he can stand although no route leads there.
TEST(Squad, GathersBesideHimWhileHeStandsInTheCellOfASmallBlocker) {
  const struct {
    std::string_view blocker;
    float offset;
  } cases[] = {{"Enviroments/Torch", 0.45f}, {"Enviroments/Grave", 0.6f}};
  for (const auto& [blocker, offset] : cases) {
    SCOPED_TRACE(blocker);
    Playtest game(Yard(fmt::format("b: {}", blocker), {".......", ".@...b.", "......."}, std::vector(4, kBasicPoop)));
    game.Run(1s);
    // From the free cell beside it, as if he had walked.
    const Vec2 cell = game.Find(blocker)->GetPosition();
    const Vec2 cameFrom = cell + Vec2(World::tileSize, -World::tileSize);
    game.Teleport(cameFrom);
    // The first teleport makes the free cell the one he came from; this one puts him in the near
    // corner of the blocker's cell.
    game.Teleport(cell + Vec2(offset, -offset));
    ASSERT_TRUE(game.Hero()->GetTileUnder()->IsBlocker());

    // In rows from the middle of the cell he came from, rather than all hidden under him, which is all that a slot
    // there can be: the first row 0.6 from it, the second 1.3, and each poop in a place of its own.
    const auto distances = [&] {
      std::vector<float> away;
      for (const Ref<Poop>& poop : game.Hero()->myPoops) away.push_back(Distance(poop->GetPosition(), cameFrom));
      // Sorted, so that the front is the nearest poop and the back the farthest.
      std::ranges::sort(away);
      return away;
    };
    const auto inRows = [&] {
      const auto& squad = game.Hero()->myPoops;
      for (std::size_t i = 0; i < squad.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
          // Poops closer than this count as stacked on one spot, which distances from the cell
          // alone would not reveal.
          if (Distance(squad[i]->GetPosition(), squad[j]->GetPosition()) < 0.3f) return false;
        }
      }
      const std::vector<float> away = distances();
      // The nearest must be 0.45 to 0.75 away. A slot at 1.3 and 0.35 to the side is about 1.35
      // away, which the bound of 1.5 lets through with a little slack.
      return std::abs(away.front() - 0.6f) < 0.15f && away.back() < 1.5f;
    };
    EXPECT_TRUE(game.RunUntil(inRows, 5s))
        << fmt::format("{:.2f} from the cell he came from", fmt::join(distances(), ", "));
  }
}

TEST(Squad, ComesAlongToTheNextChamberAsItIsAndOnlyOnce) {
  Playtest game({.chamber = "arena", .squad = {"Poops/Mushpoop", kBasicPoop, "Poops/Spikey", "Poops/Nugget"}});
  game.Find("Poops/Spikey")->SetCurrentHP(77);
  // Entering twice would show a squad that is restored on top of itself.
  Reenter(game);
  Reenter(game);

  const Ref<Player> hero = game.Hero();
  // Four set out and three arrive: the nugget does not come along.
  ASSERT_EQ(hero->myPoops.size(), 3);
  EXPECT_EQ(World::Instance()->poopsOnTheMap.size(), 3);
  EXPECT_EQ(hero->myPoops.back()->elementId, "Poops/Mushpoop");
  EXPECT_EQ(game.Find("Poops/Spikey")->GetCurrentHP(), 77);
  EXPECT_EQ(hero->GetPoopNumber(game.Find<Poop>(kBasicPoop)), 2);
}

}  // namespace

}  // namespace grubbin
