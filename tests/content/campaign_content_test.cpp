// How the chambers and the quests fit together into one game.

#include <set>

#include <gmock/gmock.h>

#include "app/game_components.h"
#include "chamber_objects/door_switch.h"
#include "chamber_objects/tile_object_floor_poopstatue.h"
#include "chamber_objects/tile_object_helper.h"
#include "core/texts_from_csv.h"
#include "engine/base/lists.h"
#include "engine/resources/data.h"
#include "interface/world_map_markers.h"
#include "story/quest_manager.h"
#include "story/quests/quest_destroy_or_kill_tile_objects.h"
#include "story/quests/quest_enter_chamber.h"
#include "story/quests/quest_items_needed.h"
#include "story/quests/quest_talk_with_character.h"
#include "support/game/campaign.h"
#include "support/test_engine.h"
#include "world/tile_object_exit_gate_with_keys.h"
#include "world/world.h"

namespace grubbin {
namespace {

using Exit = Placement<TileObject_StartExit>;
using Paths = std::set<std::string>;

// Not followed as a start by the arrow test, and one of the seeds of the exit walk, so that walk
// does not depend on an exit leading here.
constexpr std::string_view kAdventure = "chamber_adventure_christmas";
// Treated like the adventure above, and also excused from having a place name.
constexpr std::string_view kInterlude = "cutscene_duckinstars";
/// The way in is blown open in play, and the way out leads to a mere start point.
constexpr std::string_view kPit = "chamber_wild_latrine";

// A key set on the single placement wins; without one the link of the exit's template counts.
std::string LinkOf(const Exit& exit) { return exit.keys.ReadOr("linkId", exit.kind->linkId); }
// There is no fallback to the template here, so an exit placed without this key counts as leading
// nowhere.
std::string DestinationOf(const Exit& exit) { return exit.keys.ReadOr("nextChamberName", std::string()); }

// Counts exact element ids among all that is placed in the chamber, so a variant with an id of its
// own is not included.
int CountPlaced(std::string_view chamber, std::string_view elementId) {
  return static_cast<int>(
      std::ranges::count_if(Placed(chamber), [&](const auto& placed) { return placed.kind->elementId == elementId; }));
}

// Gives the cell of the first helper with this name, or an empty optional. Callers compare the
// result with a cell directly: an empty optional equals no cell, so a missing marker fails such a
// comparison without a separate check.
std::optional<Vec2i> MarkerCell(std::string_view chamber, std::string_view name) {
  for (const auto& [marker, keys, cell] : Placed<TileObject_Helper>(chamber)) {
    if (keys.Get("helperName") == name) return cell;
  }
  return {};
}

/// Where the exit leads that the quest's arrow points at; "" if it points at none.
std::string FollowArrow(std::string_view chamber, const std::string& questId) {
  // The quest's own marker comes first; the shared one is looked up only if that is absent. With
  // neither, the loop below matches no exit and the result is "".
  auto marker = MarkerCell(chamber, "Quest" + questId);
  if (!marker) marker = MarkerCell(chamber, "QuestsAllRest");
  for (const Exit& exit : Placed<TileObject_StartExit>(chamber)) {
    // The exit must stand on exactly the marker's cell. A marker one cell beside it gives "",
    // which ends the route in the arrow test.
    if (exit.cell == marker) return DestinationOf(exit);
  }
  return "";
}

// Goes depth first through lists and maps and hands over only the leaves, so a visitor sees a
// field however deeply it is nested. If the data itself is a scalar, that one is visited.
void ForEachScalar(const Data& data, const std::function<void(const Data&)>& visit) {
  if (data.IsScalar()) return visit(data);
  for (const Data& child : data.IsList() ? data.Items() : data.Entries()) ForEachScalar(child, visit);
}

/// Adds the template, its bases, and all that they refer to.
void AddWithReferences(const std::string& path, Paths& paths) {
  // The path is entered before its file is read. Templates that refer to each other would
  // otherwise recurse without end, and one that many share is read just once.
  if (!paths.insert(path).second) return;
  const Data* file = Resources::LoadData(path);
  // A fatal assertion leaves only this call: the callers carry on with their other references, and
  // the path stays in the set although its file did not load.
  ASSERT_TRUE(file) << path;
  ForEachScalar(*file, [&](const Data& value) {
    // A base is already written as a resource path, whereas a reference starts with a slash.
    // Cutting that off turns "/Elements/Poops/Nugget" into "Elements/Poops/Nugget", the form that
    // the set is searched for later.
    if (value.Key() == "base") AddWithReferences(value.AsText(), paths);
    if (value.AsText().starts_with("/Elements/")) AddWithReferences(value.AsText().substr(1), paths);
  });
}

// Googletest builds this fixture anew for every test, so the quests are loaded again each time.
// ChamberOf both checks a quest's target and returns its chamber, so calling it can add failures
// to the running test.
class CampaignContent : public testing::Test {
 protected:
  void SetUp() override {
    TextsFromCSV::LoadUnlessLoaded();
    QuestManager::LoadQuests();
  }

  /// Where the work of a quest is done, after a check that it can be; "" for one that has no target.
  std::string ChamberOf(Ref<Quest> quest) const {
    // Strikes out the chambers where the figure is not placed, and one has to remain. Several
    // copies of the figure in one chamber still make one home.
    if (const auto talk = quest.As<Quest_TalkWithCharacter>()) {
      std::vector<std::string> homes = chambers;
      std::erase_if(homes, [&](const std::string& id) { return CountPlaced(id, talk->characterToTalkWith) == 0; });
      EXPECT_THAT(homes, testing::SizeIs(1));
      // The fatal assertions of googletest cannot be used in a function that returns a value, so
      // the check above lets the code go on, and front() must be guarded by hand.
      if (homes.empty()) return "";
      // Such a quest marks nothing by itself, and its arrow would point out of the chamber.
      for (const auto& [kind, keys, cell] : Placed(homes.front())) {
        if (kind->elementId != talk->characterToTalkWith) continue;
        EXPECT_TRUE(MarkerCell(homes.front(), "Quest" + quest->GetQuestId()) == cell) << "no marker on the figure";
      }
      return homes.front();
    }
    // The first entry alone is counted and decides where the arrows have to lead. More items than
    // the quest asks for are fine, fewer are not.
    if (const auto items = quest.As<Quest_ItemsNeeded>()) {
      const auto& entry = items->itemsNeededEntries.at(0);
      EXPECT_GE(CountPlaced(entry.chamberId, entry.itemId), entry.itemsCounter);
      return entry.chamberId;
    }
    // This check and the next one return nothing themselves; both kinds of quest take their goal
    // from the last line.
    if (const auto destroy = quest.As<Quest_DestroyOrKillTileObjects>()) {
      for (const std::string& id : destroy->tileObjectId) EXPECT_GT(CountPlaced(quest->inChamber, id), 0) << id;
    }
    if (const auto enter = quest.As<Quest_EnterChamber>()) {
      for (const std::string& name : enter->showCameraHelpers) EXPECT_TRUE(MarkerCell(quest->inChamber, name)) << name;
    }
    // Quests of other kinds arrive here unchecked. The chamber may be empty, and the arrow test
    // then skips the quest.
    return quest->inChamber;
  }

  // Members are built in the order of their declaration, so this list is fetched before the engine
  // exists, while SetUp runs after both.
  const std::vector<std::string> chambers = GameChamberIds();
  TestEngine engine{{}, GameComponents()};
};

// Walks through the exits from four seeds and collects the chambers found. The comparison at the
// end works both ways: it fails for a chamber that was never reached as well as for a destination
// that is not among the game's chambers.
TEST_F(CampaignContent, EveryExitLeadsThereAndBackAndNoChamberIsLeftOut) {
  std::vector<std::string> reached{std::string(kTutorialChamberId), std::string(kPit), std::string(kAdventure),
                                   std::string(kInterlude)};
  // The list grows while it is walked and serves as the queue, hence the index: push_back may move
  // the elements and would invalidate iterators.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    // A copy for the same reason, since a reference into the list could dangle after the push_back
    // below.
    const std::string here = reached[next];
    for (const Exit& exit : Placed<TileObject_StartExit>(here)) {
      SCOPED_TRACE(here + ": " + LinkOf(exit));
      const std::string there = DestinationOf(exit);
      // Compared for equality below, so it binds both ways: an exit of these sorts must have no
      // destination, and any other exit must have one.
      const bool leadsNowhere = exit.kind->elementId == "Others/StartPoint" ||
                                exit.kind.As<TileObject_ExitGateWithKeys>() ||
                                exit.keys.ReadOr("exitLockedInThisVersion", false);
      EXPECT_EQ(there.empty(), leadsNowhere);
      if (there.empty()) continue;

      if (!Contains(reached, there)) reached.push_back(there);
      // The return exit is recognised by bearing the same link and leading back here. From the
      // pit, the equal link alone is enough.
      EXPECT_TRUE(std::ranges::any_of(Placed<TileObject_StartExit>(there), [&](const Exit& back) {
        return LinkOf(back) == LinkOf(exit) && (DestinationOf(back) == here || here == kPit);
      }));
    }
  }
  EXPECT_THAT(reached, testing::UnorderedElementsAreArray(chambers));
}

// Follows the arrows from chamber to chamber for each in-game quest, from nearly every chamber of
// the game, until they arrive or fail to.
TEST_F(CampaignContent, EveryQuestHasItsTargetAndItsArrowsLeadThereFromAnywhere) {
  for (const auto& [questId, quest] : QuestManager::GetQuestsDictionary()) {
    SCOPED_TRACE(questId);
    // This runs before the tutorial is skipped, so the targets of tutorial quests are still
    // checked, only their arrows are not.
    const std::string goal = quest->ingameQuest ? ChamberOf(quest) : "";
    // The tutorial is left only by the hole that its last quest keeps shut, so its quests are current nowhere else.
    if (goal.empty() || goal == kTutorialChamberId) continue;
    for (const std::string& start : chambers) {
      if (start == kAdventure || start == kInterlude) continue;
      std::vector<std::string> route;
      std::string here = start;
      // Stops at the goal, at "" when no arrow points to an exit, or at a chamber seen before. If
      // A leads to B and B back to A, the route is A, B and the walk ends at A, which is not the
      // goal, so the check fails instead of looping for ever. A start that is the goal passes at
      // once.
      for (; here != goal && !here.empty() && !Contains(route, here); here = FollowArrow(here, questId)) {
        route.push_back(here);
      }
      EXPECT_EQ(here, goal) << testing::PrintToString(route);
    }
  }
}

// A talk quest marks nothing by itself, so without a marker its arrow leads out of the figure's own chamber.
TEST_F(CampaignContent, TheArrowOfATalkQuestEndsAtItsFigure) {
  // Unlike the test before, this one also takes in talk quests that are not in-game.
  for (const auto& [questId, quest] : QuestManager::GetQuestsDictionary()) {
    const auto talk = quest.As<Quest_TalkWithCharacter>();
    if (!talk) continue;
    const std::string home = ChamberOf(quest);
    for (const auto& placed : Placed(home)) {
      if (placed.kind->elementId != talk->characterToTalkWith) continue;
      EXPECT_EQ(MarkerCell(home, "Quest" + questId), placed.cell) << questId;
    }
  }
}

TEST_F(CampaignContent, MarkersAndTheWorldMapNameWhatExists) {
  std::vector<std::string> mapPoints;
  for (const auto& point :
       Resources::LoadTemplate("Interface/Interface")->GetComponentsInChildren<TownfartMarkerCondition>()) {
    mapPoints.push_back(point->Name());
  }
  // A subset is enough: a chamber may lack a point on the map, but a point must not name an
  // unknown chamber.
  EXPECT_THAT(mapPoints, testing::IsSubsetOf(chambers));

  std::vector<std::string> questMarkers{"QuestsAllRest"};
  for (const auto& [id, quest] : QuestManager::GetQuestsDictionary()) {
    questMarkers.push_back("Quest" + id);
    if (quest->ingameQuest) EXPECT_THAT(mapPoints, testing::Contains(quest->worldMapChamber)) << id;
    // Having no interlude is allowed; a name that is given must be that of a chamber.
    const std::string& interludeAt = quest->duckInStartWhenEnterToChamberId;
    EXPECT_TRUE(interludeAt.empty() || Contains(chambers, interludeAt)) << id;
  }
  for (const std::string& id : chambers) {
    for (const auto& [marker, keys, cell] : Placed<TileObject_Helper>(id)) {
      const std::string name = keys.Get("helperName");
      // A misspelt quest marker would simply never be found by MarkerCell, so names that start
      // with "Quest" are held against the known ones. Other helpers may be called anything.
      EXPECT_TRUE(!name.starts_with("Quest") || Contains(questMarkers, name)) << id << ": " << name;
    }
  }

  // Those that the figures' scenes look for.
  const std::vector<std::pair<std::string_view, std::string_view>> staged{{"chamber_road", "KnucklepoopFirstHelper"},
                                                                          {"chamber_road", "FirstHelper"},
                                                                          {"chamber_town", "ShowChamberRufus"}};
  // This asks whether the optional holds a cell, not what the cell is, so a marker at 0, 0 passes
  // too.
  for (const auto& [chamber, name] : staged) EXPECT_TRUE(MarkerCell(chamber, name)) << name;
}

TEST_F(CampaignContent, EveryPlaceHasANameAndEveryNamedConversationItsTexts) {
  for (const std::string& id : chambers) {
    EXPECT_TRUE(id == kInterlude || TextsFromCSV::HasText(Chamber::Load(id)->GetMyChamberLow().placeTextInfo)) << id;
  }
  constexpr std::array<std::string_view, 6> kConversationFields{"openTextKey",     "closeTextKey", "conversationName",
                                                                "conversationKey", "textOnAppear", "onAppearText"};
  for (const std::string& path : Resources::List("Elements", ".yaml")) {
    ForEachScalar(*Resources::LoadData(path), [&](const Data& value) {
      if (!Contains(kConversationFields, value.Key())) return;
      // The key is that of the conversation's first text: a field with the value "greeting" needs
      // a text under "c:greeting:t:1".
      EXPECT_TRUE(TextsFromCSV::HasText("c:" + value.AsText() + ":t:1")) << value.Where();
    });
  }
}

// Every one of a kind hears every answer.
TEST_F(CampaignContent, NoChamberHasTwoWhoAskTheSameQuestionAndABowlHasItsDog) {
  for (const std::string& id : chambers) {
    EXPECT_LE(CountPlaced(id, "Characters/Fartham"), 1) << id;
    EXPECT_LE(CountPlaced(id, "Characters/Bowl"), 1) << id;
    // Together with the limit above, a chamber has either one of each or neither.
    EXPECT_EQ(CountPlaced(id, "Characters/Rufus"), CountPlaced(id, "Characters/Bowl")) << id;
  }
}

// Switches act only while they are on screen.
TEST_F(CampaignContent, EverySwitchHasADoorAndItsGroupFitsIntoOneView) {
  // The greatest distance in cells between two switches of a group, per axis. Switches at 2, 3 and
  // 9, 7 are 7 and 4 apart and pass; moving the second to 10, 7 makes it 8 and fails.
  constexpr Vec2i kHalfView{7, 4};
  for (const std::string& id : chambers) {
    SCOPED_TRACE(id);
    const auto switches = Placed<DoorSwitch>(id);
    for (const auto& one : switches) {
      const std::string group = one.keys.Get("myButtonId");
      EXPECT_TRUE(std::ranges::any_of(Placed<TileObject_FloorPoopstatue>(id), [&](const auto& door) {
        return door.keys.Get("connectedButtonsId") == group;
      })) << group;
      // Each switch is compared with every one in the chamber, itself included, which is harmless
      // at a distance of 0. Switches of another group pass through the first half of the
      // condition.
      for (const auto& other : switches) {
        const Vec2i apart = glm::abs(one.cell - other.cell);
        EXPECT_TRUE(other.keys.Get("myButtonId") != group || (apart.x <= kHalfView.x && apart.y <= kHalfView.y))
            << group;
      }
    }
  }
}

// Gathers the element paths that the game can bring into play, then asks of each registered kind
// of tile object whether a template among them is of that kind. A new kind that only code creates
// needs an entry in the table below, or it is reported as missing.
TEST_F(CampaignContent, EveryKindOfTileObjectIsPlacedOrCreatedByWhatIs) {
  // What the code creates by its id, and what has to be in the game for that.
  const std::vector<std::pair<std::string, std::vector<std::string>>> creators{
      {"Others/StartPoint", {"Exits/Townfart", "Characters/DuckExplain", "Items/Bag", "Items/BagStomach"}},
      {"Characters/RufusCaged", {"Characters/RufusReturning"}},
      {"Characters/ButtdalfInLatrine", {"Exits/ExitMeat"}},
      {"Others/BossButtcrawlerEgg", {"Enemies/BossButtcrawler"}},
      {"Enemies/ButtdalfBossHead",
       {"Enemies/ButtdalfBossEar", "Enemies/ButtdalfBossEye", "Enemies/ButtdalfBossTongue",
        "Characters/ButtdalfAfterBoss"}},
      {"Enemies/ButtdalfBossEar", {"Enviro_Special/BossEarBullet"}},
      {"Enemies/ButtdalfBossTongue", {"Enemies/BossButtcrawlerSummonedByTongue", "Enemies/TrapSpikesMeat"}},
      {"Enemies/ButtcrawlerZombie", {"Enviro_Ground/PoisonCloud"}},
      {"Enemies/Fatorc", {"Enemies/Psychopoop"}},
      {"Buildings/Fountain", {"Others/ArtificialBlocker"}},
      {"Poops/APoop", {"Poops/Nugget"}},
  };
  Paths met;
  AddWithReferences("Scenes/main", met);
  AddWithReferences("Managers/Recipes", met);
  for (const std::string& id : chambers) {
    for (const auto& placed : Placed(id)) AddWithReferences("Elements/" + placed.kind->elementId, met);
  }
  // The table is gone through once, from top to bottom, so an entry that creates another creator
  // must stand before it. The boss's head comes before its ear and tongue; the other way round,
  // what those two create would be missed.
  for (const auto& [creator, creations] : creators) {
    if (!met.contains("Elements/" + creator)) continue;
    for (const std::string& id : creations) AddWithReferences("Elements/" + id, met);
  }

  std::vector<Ref<TileObject>> templates = Resources::LoadAll<TileObject>("Elements");
  std::erase_if(templates, [&](Ref<TileObject> object) { return !met.contains("Elements/" + object->elementId); });
  // Kept in a local so that the registry outlives the loop over its types.
  const ComponentRegistry registry = GameComponents();
  for (const auto& [name, type] : registry.Types()) {
    // Whether a type is a tile object is found out by making one and casting it. Types without a
    // create function cannot be tried and are passed over.
    if (!type->create || !dynamic_cast<TileObject*>(type->create().get())) continue;
    EXPECT_TRUE(std::ranges::any_of(templates, [type](Ref<TileObject> object) { return type->includes(*object); }))
        << name;
  }
}

}  // namespace
}  // namespace grubbin
