/*
 * Holds the enemy templates against what the enemy code expects of them. The tables come first:
 * one lists animations, sounds and helper points by class name, the others say which kinds may be
 * summoned, may celebrate, must not freeze or go on after death. A shared fixture loads the
 * enemies under Elements once per test, and its tests walk that list and look kinds up by
 * Type().name or cast to a class. Further tests read the stored chambers and the quest files, and
 * the last one starts a playtest of one chamber. Failures name the element, chamber or word that
 * broke the rule.
 */
#include <gmock/gmock.h>
#include <set>

#include "app/game_components.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/tile_object_container.h"
#include "chamber_objects/tile_object_enemy_egg.h"
#include "chamber_objects/tile_object_helper.h"
#include "core/animation_framework.h"
#include "core/sounds_for_tile_object.h"
#include "enemies/bosses/boss_part.h"
#include "enemies/bosses/enemy_boss_cyclop.h"
#include "enemies/bosses/enemy_buddalf_boss_head.h"
#include "enemies/enemy_buttcrawler_boss.h"
#include "enemies/kinds/enemy_buttcrawler.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton.h"
#include "support/game/playtest.h"
#include "world/chamber.h"
#include "world/layers.h"
#include "world/tile_object_light.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

using Names = std::vector<std::string_view>;

/// What the code of a class asks of its templates, as words with blanks between them.
struct Needs {
  // Names of skeleton animations. An empty string means that nothing is asked for, as with
  // Enemy_BreedingNest; the other two fields are empty unless given.
  std::string_view animations;
  std::string_view sounds{};
  std::string_view points{};
};

// Keyed by the class name, not by the element id, so all templates of one class must meet the same
// needs. Where a kind needs points but no sounds, as Enemy_Buttcher does, an empty string holds
// the place of the sounds. A list split over several literals needs its blank at the break:
// without the one after "fly_end", the next word would fuse with it into "fly_endfly_death".
const std::map<std::string_view, Needs> kNeeds{
    {"Enemy_BarrelMonster", {"walk aware attack summon"}},
    {"Enemy_BossCyclop",
     {"walk aware attack summon_loop summon_start fly_firststart fly_start fly_loop fly_aware fly_attack fly_end "
      "fly_death tired stunned vomit crying"}},
    {"Enemy_BreedingNest", {""}},
    {"Enemy_BuddalfBossEar",
     {"summon talk death prepare attack shoot stunned", "death2 deathloop spin shoot2",
      "ConversationPoint ShootHelper"}},
    {"Enemy_BuddalfBossEye",
     {"summon talk death walk aware hide prepare attack teleport_out teleport_in", "death2 deathloop",
      "ConversationPoint ShootHelper"}},
    {"Enemy_BuddalfBossHead",
     {"talk phase0_idle phase0_scream phase1_start phase1_idle phase1_scream phase2_start phase2_idle phase2_scream "
      "phase3_start phase3_idle phase3_scream spit death dead",
      "death2 bumdalf_fall_start", "ConversationPoint CameraHelper MouthHelper"}},
    {"Enemy_BuddalfBossIntestine", {""}},
    {"Enemy_BuddalfBossLeg", {""}},
    {"Enemy_Buttbat", {"aware attack"}},
    {"Enemy_Buttcher", {"walk aware attack talk", "", "ConversationPoint"}},
    {"Enemy_Buttcrawler", {"walk aware prepare attack summon"}},
    {"Enemy_ButtcrawlerBoss",
     {"walk aware summon shoot fart_prepare fart_loop fall fall_end death", "hatch cloud fallhit startdeath"}},
    {"Enemy_ButtdalfBossTongue",
     {"summon talk death attack summon_butts goes comes", "death2 deathloop summon_butts2",
      "ConversationPoint LeftButtcrawler RightButtcrawler"}},
    {"Enemy_Buttling", {"walk aware prepare attack summon"}},
    {"Enemy_Buttorc", {"walk aware prepare prepare_loop attack laugh"}},
    {"Enemy_Buttrat", {"walk aware prepare attack"}},
    {"Enemy_Crapper", {"walk aware prepare summon"}},
    {"Enemy_Eggmaster", {"walk aware prepare prepare_loop attack laugh egg"}},
    {"Enemy_Fatorc", {"walk aware prepare laugh"}},
    {"Enemy_Knucklepoop", {"walk aware prepare attack"}},
    {"Enemy_Poopghost", {"walk aware attack goes", "idle2"}},
    {"Enemy_Poopslug", {"walk aware prepare attack hide_start hide_loop hide_end", "hit_shield"}},
    {"Enemy_Psychopoop", {"walk aware prepare attack"}},
    {"Enemy_Samron", {"prepare attack"}},
    {"Enemy_Skelbutt", {"walk prepare attack attack_end"}},
    {"Enemy_Tapeworm", {"walk aware prepare attack"}},
};

/// The others would stand in Summon for good.
const Names kSummonable{"Enemy_Buttling", "Enemy_BarrelMonster", "Enemy_Buttcrawler", "Enemy_Buttrat",
                        "Enemy_Crapper",  "Enemy_Eggmaster",     "Enemy_Psychopoop",  "TileObject_EnemyEgg"};
// Any other kind must have a killCelebratingProbability of 0.
const Names kCelebrating{"Enemy_Buttorc", "Enemy_Eggmaster", "Enemy_Fatorc"};
// For these kinds canBeFrozen has to be false in each template.
const Names kNeverFrozen{"Enemy_BuddalfBossEar", "Enemy_BuddalfBossHead", "Enemy_BuddalfBossIntestine",
                         "Enemy_BuddalfBossLeg"};
/// Their sequences go on after their death.
const Names kOutlastingDeath{"Enemy_Crapper", "Enemy_Eggmaster", "Enemy_BreedingNest", "TileObject_EnemyEgg"};
/// A save would put these beside the fight that starts anew.
const Names kMadeByFights{"Enemies/ButtdalfBossEar",
                          "Enemies/ButtdalfBossEye",
                          "Enemies/ButtdalfBossTongue",
                          "Enemies/BossButtcrawler",
                          "Enemies/BossButtcrawlerSummonedByTongue",
                          "Enemies/TrapSpikesMeat",
                          "Enviro_Special/BossEarBullet",
                          "Characters/ButtdalfAfterBoss"};

// Empty text gives no words rather than one empty word, so a kind without needs causes no lookup
// of an empty name. "walk aware" gives "walk" and "aware".
std::vector<std::string> Words(std::string_view text) {
  return text.empty() ? std::vector<std::string>() : Split(text, ' ');
}

// The order of the members matters: they are constructed from top to bottom, so the engine with
// its registered components stands before the templates are loaded, and it is destroyed after the
// references to them are gone.
class EnemiesContent : public testing::Test {
 protected:
  TestEngine engine{{}, GameComponents()};
  std::vector<Ref<Enemy>> enemies = Resources::LoadAll<Enemy>("Elements");
};

// Runs through the templates rather than through the table, so two templates of one kind are both
// checked, each with its own freeze and hurt settings.
TEST_F(EnemiesContent, EveryKindHasATemplateWithWhatItsCodeAsksFor) {
  std::set<std::string_view> kinds;
  for (const Ref<Enemy>& enemy : enemies) {
    const auto needs = kNeeds.find(enemy->Type().name);
    // Kinds that the table doesn't list are passed over here; the other tests still look at them.
    if (needs == kNeeds.end()) continue;
    SCOPED_TRACE(enemy->elementId);
    // The key of the table is stored, not the name from the enemy, so the view stays valid as long
    // as the table does. A set counts a kind once however many templates it has.
    kinds.insert(needs->first);
    const Node& root = enemy->GetNode();

    std::vector<std::string> animations = Words(needs->second.animations);
    std::vector<std::string> sounds = Words(needs->second.sounds);
    // These needs depend on the template and not on the class. The names of the frozen and idle
    // animations are read from the template's own fields, so renaming an animation in the skeleton
    // means changing the field too.
    if (enemy->canBeFrozen) animations.push_back(enemy->frozenAnimationName);
    if (enemy->canBeHurt) animations.push_back(enemy->idleAnimationName);
    // Whatever can be hurt needs these four sounds on top of those in the table.
    if (enemy->canBeHurt) sounds.insert(sounds.end(), {"hurt", "icehit", "death", "destruct"});
    for (const std::string& name : animations) {
      EXPECT_TRUE(root.GetComponentInChildren<Skeleton>()->HasAnimation(name)) << name;
    }
    for (const std::string& name : sounds) {
      // Sounds are looked for on the child named "Sounds", animations on a skeleton found in the
      // children.
      EXPECT_TRUE(root.Find<SoundsForTileObject>("Sounds")->sounds.Contains(name)) << name;
    }
    for (const std::string& name : Words(needs->second.points)) EXPECT_TRUE(root.Find("Helpers/" + name)) << name;
  }
  // The set holds nothing but keys of the table, so equal sizes mean that each listed kind was met
  // at least once. Without this, a misspelt key or a kind that lost its last template would pass
  // unnoticed.
  EXPECT_EQ(kinds.size(), kNeeds.size());
}

// The conditions are written as forbidden pairs: a template fails when both halves hold, and
// either half alone is fine.
TEST_F(EnemiesContent, NoTemplateLeadsItsKindIntoAStateThatItCannotLeave) {
  // A reference that is not set passes, since most templates need not make another enemy. What is
  // set is judged by its class.
  const auto expectSummonable = [](Ref<Enemy> made) {
    EXPECT_TRUE(!made || Contains(kSummonable, made->Type().name)) << made->elementId;
  };
  for (const Ref<Enemy>& enemy : enemies) {
    SCOPED_TRACE(enemy->elementId);
    const std::string_view kind = enemy->Type().name;
    const auto egg = enemy.As<TileObject_EnemyEgg>();
    expectSummonable(enemy->spawnEnemyOnDead);
    // An egg can name several enemies, and each of them is held to the same rule.
    if (egg) std::ranges::for_each(egg->enemiesToHatch, expectSummonable);
    EXPECT_TRUE(enemy->killCelebratingProbability == 0 || Contains(kCelebrating, kind));
    // Eggs and breeding nests must not answer a hit with an attack.
    EXPECT_FALSE(enemy->attackOnBeingHurted && (egg || kind == "Enemy_BreedingNest"));
    EXPECT_FALSE(enemy->canBeFrozen && Contains(kNeverFrozen, kind));
    // Its own sight and attack rays would start inside a wall.
    EXPECT_FALSE(enemy->isMoving && (enemy->isBlocking || enemy->GetNode().Find("Collider")->Layer() == kBlockerLayer));
  }
  // Containers are no enemies and so are missing from the fixture's list, yet they too can bring
  // one into the chamber.
  for (const auto& container : Resources::LoadAll<TileObject_Container>("Elements")) {
    expectSummonable(container->enemySpawnOnFirstHit);
  }
}

// Goes one way only: what outlasts its death must not have destroyTileObjectOnLeftOver set, while
// the rest may have it or not.
TEST_F(EnemiesContent, WhatActsAfterItsDeathStaysOutOfThePool) {
  for (const Ref<Enemy>& enemy : enemies) {
    const auto crawler = enemy.As<Enemy_Buttcrawler>();
    const auto dropper = enemy->GetNode().GetComponent<ItemsDropper>();
    // Any one of four reasons is enough: the class is listed, the element id contains "Boss" with
    // a capital B, a buttcrawler has a poison cloud, or a dropper has entries. A dropper with an
    // empty list does not count.
    const bool outlasts = Contains(kOutlastingDeath, enemy->Type().name) ||
                          enemy->elementId.find("Boss") != std::string::npos ||
                          (crawler && crawler->zombiePoisonCloud) || (dropper && !dropper->itemsToDropEntries.empty());
    EXPECT_FALSE(outlasts && enemy->destroyTileObjectOnLeftOver) << enemy->elementId;
  }
}

TEST_F(EnemiesContent, BossesAreSetUpForTheirScripts) {
  for (const Ref<Enemy>& enemy : enemies) {
    SCOPED_TRACE(enemy->elementId);
    const Node& root = enemy->GetNode();
    const auto spider = enemy.As<Enemy_ButtcrawlerBoss>();
    if (spider || enemy.As<BossPart>()) {
      EXPECT_TRUE(enemy->leftOverSpriteRenderer);
      // Both sides must agree, so the bar is required as well as forbidden. A BossPart that is no
      // spider makes the right side false; a spider gives true, unless summonedByTongues is set.
      EXPECT_EQ(enemy->bossHealthBarEnabled, spider && !spider->summonedByTongues);
    }
    if (enemy.As<BossPart>()) EXPECT_TRUE(root.GetComponent<TileObjectLight>());
    if (enemy.As<Enemy_BuddalfBossHead>()) {
      // One of these settings is enough to fail the head.
      EXPECT_FALSE(enemy->respawnProbability > 0 || enemy->canBeHurt || enemy->hideOnDead ||
                   enemy->leftOverSpriteRenderer || root.Find("ColliderClick"));
    }
    if (enemy.As<Enemy_BossCyclop>()) {
      EXPECT_TRUE(enemy->isFlying && root.GetComponent<AnimationFramework>()->ignoreGameplayPause);
      // The walk animation comes from a field of the template, and for the cyclop it has to be the
      // flying loop.
      EXPECT_EQ(enemy->walkAnimationName, "fly_loop");
    }
  }
}

// Checks both sides of the rule: the templates must be marked as not to be saved, and no stored
// chamber may already contain one.
TEST_F(EnemiesContent, WhatAFightMakesIsNeitherStoredNorPlaced) {
  for (const std::string_view id : kMadeByFights) {
    const auto object = Resources::Load<TileObject>(fmt::format("Elements/{}", id));
    // A missing template fails here as well, so an id that was renamed has to be changed in the
    // list.
    EXPECT_TRUE(object && object->ignoreDuringChamberSaving) << id;
  }
  for (const std::string& id : Chamber::AllIds()) {
    // Debug chambers and ids without the "chamber_" prefix may hold such objects.
    if (!id.starts_with("chamber_") || id.starts_with("chamber_debug")) continue;
    for (const TileLow& tile : Chamber::Load(id)->GetMyChamberLow().tilesLowList) {
      for (const StoredKeys& object : tile.tileObjects) {
        EXPECT_FALSE(Contains(kMadeByFights, object.Get("elementId"))) << id << ": " << object.Get("elementId");
      }
    }
  }
}

TEST_F(EnemiesContent, NoQuestCountsAKillThatIsNeverReported) {
  for (const std::string& path : Resources::List("Quests", ".yaml")) {
    // The pattern is searched in the raw text of the file, so a mention anywhere in it fails, even
    // in a YAML comment. The names are spelt as in the element ids, and "ButtdalfBossHead" would
    // not match.
    EXPECT_THAT(*Resources::ReadFile(path, ".yaml"),
                testing::Not(testing::ContainsRegex("BossCyclop|ButtdalfBoss(Ear|Eye|Tongue)")));
  }
}

TEST(EnemiesArenas, TheLastBossFindsItsPointsAndTheHeroArrivesBelowItsTrigger) {
  // The playtest has to outlive the references taken from its world, so it is declared first.
  const Playtest game({.chamber = "chamber_wild_latrine"});
  const World& world = *World::Instance();
  for (const std::string& name :
       Words("BossTrigger BossAppear EarCameraPoint EyeCameraPoint TongueCameraPoint QuestFindButtdalfInHole "
             "EarHelperTop EarHelperRight EarHelperBottom EarHelperLeft")) {
    // Stops at the first missing point, because the position of BossTrigger is read below.
    ASSERT_TRUE(world.GetWorldHelper(name)) << name;
  }
  EXPECT_TRUE(world.GetExitWith("bossdalf"));
  for (const Ref<TileObject_StartExit>& start : world.startingObjects) {
    // Compares heights alone: with the trigger at y 10, a start at y 9.5 passes and one at y 10
    // fails.
    EXPECT_LT(start->GetActionPosition().y, world.GetWorldHelper("BossTrigger")->GetPosition().y);
  }
}

}  // namespace
}  // namespace grubbin
