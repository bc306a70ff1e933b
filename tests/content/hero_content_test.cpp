/*
 * Checks that the templates of the hero, the poops and the farts carry the animations, sounds,
 * pictures, texts and links that the game's code relies on. Two helpers look names up in the
 * skeleton or the sound holder found beneath a component, and the tests feed them fixed names or
 * names read from the templates. The fixture keeps an engine and the hero ready, since the farts
 * are checked against the hero's sounds too.
 */
#include <gmock/gmock.h>

#include "app/game_components.h"
#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/recipe.h"
#include "core/sounds_for_tile_object.h"
#include "core/texts_from_csv.h"
#include "enemies/bullet.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton.h"
#include "hero/fart.h"
#include "hero/player.h"
#include "hero/poops/poop_apoop.h"
#include "hero/poops/poop_firepoop.h"
#include "hero/poops/poop_mushpoop.h"
#include "hero/poops/poop_spikey.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using Names = std::initializer_list<std::string_view>;

// Reports each missing name and goes on, so one run shows all the gaps of a figure.
void ExpectAnimations(const Component& figure, Names names) {
  const Ref<Skeleton> skeleton = figure.GetNode().GetComponentInChildren<Skeleton>();
  for (const std::string_view name : names) EXPECT_TRUE(skeleton->HasAnimation(name)) << name;
}

void ExpectSounds(const Component& owner, Names names) {
  const Ref<SoundsForTileObject> holder = owner.GetNode().GetComponentInChildren<SoundsForTileObject>();
  for (const std::string_view name : names) EXPECT_TRUE(holder->sounds.Contains(name)) << name;
}

// The engine must stay above the hero, because members are constructed in order and loading needs
// the registered components.
class HeroContent : public testing::Test {
 protected:
  TestEngine engine{{}, GameComponents()};
  Ref<Player> hero = Resources::Load<Player>("Hero/Hero");
};

TEST_F(HeroContent, TheHeroHasWhatTheCodePlays) {
  for (const std::string facing : {"left", "right", "up", "down"}) {
    // The joined strings are temporaries that live until the call has returned. The list holds
    // mere views of them, so it must not be kept for later.
    ExpectAnimations(*hero, {"idle_" + facing, "walks_" + facing, "collect_" + facing});
  }
  ExpectAnimations(*hero, {"poop", "happy", "death", "fart", "mouth_poisoned", "mouth_default"});
  ExpectSounds(*hero, {"walk", "poop", "fart", "horn", "happy", "collect", "hurt", "death", "drink"});
}

TEST_F(HeroContent, EveryPoopIsComplete) {
  const Ref<Node> recipes = Resources::LoadTemplate("Managers/Recipes");
  // The position counts here, not just the presence: the plain poop's recipe has to be the first
  // child.
  EXPECT_EQ(recipes->Child(0)->Name(), "Recipe_APoop");
  for (const Ref<Poop>& poop : Resources::LoadAll<Poop>("Elements/Poops")) {
    SCOPED_TRACE(poop->elementId);
    EXPECT_TRUE(poop->isMoving && poop->canBeHurt && poop->attackInterval > 0);
    EXPECT_TRUE(poop->selectionMarker && poop->leftOverSpriteRenderer);
    EXPECT_TRUE(poop->poopIcon && poop->poopButtonImage && poop->poopbookIllustration);
    // A spikey one has APoop as its base, any other poop has itself.
    EXPECT_EQ(poop->basePoop->elementId, poop.As<Poop_Spikey>() ? "Poops/APoop" : poop->elementId);
    EXPECT_TRUE(!poop.As<PlainPoop>() || poop->GetNode().GetComponent<ItemsDropper>());
    // The way in depends on the template: a summoned poop digs itself out, another one "comes".
    // The death animation is named by a field.
    ExpectAnimations(*poop, {poop->summoned ? "dig" : "comes", "walk", "idle", "happy", "attack", "effort", "scared",
                             poop->deathAnimationName});
    ExpectSounds(*poop, {"command", "walk", "effort2", "hurt", "death"});

    // A tap sends only poops that have a recipe.
    const Ref<Recipe> recipe = recipes->Find<Recipe>("Recipe_" + poop->GetNameId());
    // Demands exactly one of two things: a recipe that makes this very poop, or the mark that
    // keeps it out of the formation. Having both fails, and so does having neither.
    EXPECT_EQ(recipe && recipe->product == poop, !poop->poopSummonedAndNotInFormation);
  }
}

TEST_F(HeroContent, ThePoopsMissilesCanHit) {
  const Ref<Bullet> spike = Resources::Load<Poop_Spikey>("Elements/Poops/Spikey")->spikesTemplate;
  // The spike is told apart from the two bullets below: it has to hit enemies without being a
  // poopBullet.
  EXPECT_TRUE(spike->canHitEnemies && !spike->poopBullet);
  EXPECT_TRUE(Resources::Load<Poop_Mushpoop>("Elements/Poops/Mushpoop")->hatTemplate->poopBullet);
  EXPECT_TRUE(Resources::Load<Poop_Firepoop>("Elements/Poops/Firepoop")->fireBulletTemplate->poopBullet);
}

TEST_F(HeroContent, EveryFartHasItsScrollTextsSoundAndPlace) {
  TextsFromCSV::LoadUnlessLoaded();
  std::vector<int> places;
  for (const Ref<Fart>& fart : Resources::LoadAll<Fart>("Farts")) {
    SCOPED_TRACE(fart->Name());
    EXPECT_TRUE(Resources::Load<Item>("Elements/" + fart->itemId)->refreshFartPanelAfterCollect);
    EXPECT_TRUE(TextsFromCSV::HasText(fart->GetFartNameTextId()) &&
                TextsFromCSV::HasText(fart->GetFartDescriptionTextId()));
    EXPECT_TRUE(fart->fartIcon && fart->fartRecipeIcon && fart->fartIllustration && fart->iconPadShortcut);
    // The fart names the sound, but the hero is the one who must have it.
    ExpectSounds(*hero, {fart->playerSoundToPlayOnAction});
    places.push_back(fart->fartIdx);
  }
  // Each place is taken exactly once, in any order. A fourth fart or a shared place such as 0, 1,
  // 1 fails, so a new fart needs its number added here.
  EXPECT_THAT(places, testing::UnorderedElementsAre(0, 1, 2));
}

}  // namespace

}  // namespace grubbin
