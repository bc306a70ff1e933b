// Where the hero can walk in each chamber, and where he must not get before he has earned it.

#include <gmock/gmock.h>

#include "chamber_objects/item.h"
#include "chamber_objects/tile_object_helper.h"
#include "engine/base/lists.h"
#include "support/game/campaign.h"
#include "support/game/playtest.h"
#include "world/tile.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

// Steps go along the axes only, so the walk never slips diagonally between two blocked cells.
constexpr std::array<Vec2i, 4> kSides{Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)};
// In world units, not in cells, as it is compared with a distance between positions.
constexpr float kPickupReach = 2;

/// What makes way without being broken.
constexpr std::array<std::string_view, 8> kDoors{"Enviro_Blockers/DoorStatue",   "Enviro_Blockers/EffortBlocker",
                                                 "Enviro_Blockers/BrokenBridge", "Enviro_Blockers/ThornsFirepoop",
                                                 "Characters/ElfGuard",          "Characters/ElfGuardGate",
                                                 "Characters/ElfGuardWizard",    "BarrierToDestroyOnAction1"};

/// A marker goes by its name, an exit by its link, and everything else by its element id.
std::string NameOf(Ref<TileObject> object) {
  if (const auto helper = object.As<TileObject_Helper>()) return helper->helperName;
  if (const auto exit = object.As<TileObject_StartExit>()) return exit->GetLinkId();
  return object->elementId;
}

// Gives an empty list for an unknown name, which the passage test has to rule out itself.
std::vector<Ref<TileObject>> AllNamed(std::string_view name) {
  std::vector<Ref<TileObject>> objects = World::Instance()->GetTileObjectsWith<TileObject>();
  std::erase_if(objects, [name](Ref<TileObject> object) { return NameOf(object) != name; });
  return objects;
}

/// The cells of the chamber in play that can be walked to from its start.
class WalkedArea {
 public:
  // With None, doors stay shut and what can be broken still blocks.
  enum class Poops { None, Enough };

  /// With enough poops every door opens and all that can be broken is, except on the cells of `shut`.
  explicit WalkedArea(Poops poops, std::string_view shut = "") : poops_(poops), shut_(shut) {
    // The start goes through the same check as any other cell: if it is blocked, the area stays
    // empty and nothing counts as reached.
    Add(World::GetTiledPosition(World::Instance()->GetExitWith(kStartLink)->GetActionPosition()));
    // A flood fill in which cells_ is both the result and the queue. It grows inside the loop, so
    // it is walked by index.
    for (std::size_t next = 0; next < cells_.size(); ++next) {
      for (const Vec2i side : kSides) Add(cells_[next] + side);
    }
  }

  /// Whether the hero gets onto an item, in front of an exit, or beside anything else.
  bool Reaches(Ref<TileObject> object) const {
    // For anything that is neither exit nor item, a walked cell next to one of its four sides is
    // needed. A figure at 5, 5 is reached from 4, 5 but not from 4, 4.
    const Vec2i cell = World::GetTiledPosition(object->GetPosition());
    if (object.As<TileObject_StartExit>())
      return Contains(cells_, World::GetTiledPosition(object->GetActionPosition()));
    if (object.As<Item>()) return Contains(cells_, cell);
    return std::ranges::any_of(kSides, [&](Vec2i side) { return Contains(cells_, cell + side); });
  }

  /// Items fly to the hero through walls.
  bool Attracts(Ref<TileObject> object) const {
    // Measured in a straight line from each walked cell, without regard to what lies between. The
    // half tile makes allowance for a hero who stands off the cell's own position, towards the
    // item.
    return object.As<Item>() && std::ranges::any_of(cells_, [&](Vec2i cell) {
             return Distance(World::GetPositionFromTiled(cell), object->GetPosition()) <
                    kPickupReach + World::tileSize / 2;
           });
  }

 private:
  void Add(Vec2i cell) {
    const Ref<Tile> tile = World::GetTileAtTiledPosition(cell);
    // A missing tile bounds the fill at the edge of the grid, and refusing cells already held is
    // what makes it come to an end.
    if (tile && !Contains(cells_, cell) && IsOpen(*tile)) cells_.push_back(cell);
  }

  bool IsOpen(const Tile& tile) const {
    bool open = !tile.isBlocker;
    for (const Ref<TileObject>& object : tile.tileObjects) {
      // Asked before the doors, so a door named by `shut_` stays closed even with enough poops.
      // All objects of that name are shut at once.
      if (NameOf(object) == shut_) return false;
      // A door decides for its tile on the spot, even if the tile is marked as a blocker.
      if (Contains(kDoors, NameOf(object))) return poops_ == Poops::Enough;
      // By the template, since a figure that is away for now will be back.
      const bool blocks =
          object->isBlocking || Resources::Load<TileObject>("Elements/" + object->elementId)->isBlocking;
      // A felled tree comes back, so the way must not depend on breaking one.
      const bool regrows = object->elementId.ends_with("Tree");
      // With enough poops a blocking object that can be hurt leaves the tile open; with none it
      // closes it. Nothing here reopens a tile that is a blocker by itself.
      if (blocks && !(poops_ == Poops::Enough && object->canBeHurt && !regrows)) open = false;
    }
    return open;
  }

  Poops poops_;
  // Only a view: the text passed to the constructor must outlive the area. The tests here pass
  // literals.
  std::string_view shut_;
  std::vector<Vec2i> cells_;
};

TEST(CampaignLayout, EveryExitItemAndThingToTapCanBeWalkedTo) {
  for (const std::string& id : GameChamberIds()) {
    // Nothing reads this variable, but it has to live as long as the round: it puts the chamber
    // into the world that WalkedArea and the loop below look at.
    Playtest game({.chamber = id});
    const WalkedArea area(WalkedArea::Poops::Enough);
    for (const Ref<TileObject>& object : World::Instance()->GetTileObjectsWith<TileObject>()) {
      // Decor is left out: what counts is an exit, an item, or something with a node for clicks.
      if (!object.As<TileObject_StartExit>() && !object.As<Item>() && !object->GetNode().Find("ColliderClick"))
        continue;
      // Without the grid's offset the message gives the cell within the chamber. Reaches works
      // with the world's cells and must not get this one.
      const Vec2i cell = World::GetTiledPosition(object->GetPosition()) - Chamber::kGridOffset;
      EXPECT_TRUE(area.Reaches(object)) << id << ": " << NameOf(object) << " at " << cell.x << ", " << cell.y;
    }
  }
}

// One claim about a chamber: with `through` shut, none of `beyond` can be had, while some object
// of each name in `before` can. The names are those that NameOf gives.
struct Passage {
  std::string chamber;
  std::string_view through;
  std::vector<std::string_view> beyond;
  /// At least one of each: what opens the passage, and the trees that feed it.
  std::vector<std::string_view> before;
};

TEST(CampaignLayout, NoPassageCanBeSkippedAndWhatItTakesLiesBeforeIt) {
  constexpr std::string_view kCarrots = "Enviro_Blockers/CarrotTree";
  constexpr std::string_view kJalapenos = "Enviro_Blockers/JalapenoTree";
  constexpr std::string_view kStatue = "Enviro_Blockers/DoorStatue";
  constexpr std::string_view kThorns = "Enviro_Blockers/ThornsFirepoop";
  const std::vector<Passage> passages{
      {"chamber_tutorial", kStatue, {"Buildings/AltarAPoop"}, {"Items/CarrotTutorial"}},
      {"chamber_tutorial", "ActivateHelper1", {"grosswoldfield", "Enemies/Buttcrawler"}, {kCarrots, "restart"}},
      {"chamber_road", "Enviro_Blockers/EffortBlocker", {"town"}, {kCarrots, "Items/Carrot"}},
      {"chamber_wild_rufus", "CamraMoveToWizard", {kStatue, "Characters/RufusCaged"}, {"rufus", "townfart"}},
      {"chamber_wild_rufus",
       kStatue,
       {"Characters/RufusCaged"},
       {kCarrots, "Items/Carrot", "Enviro_Ground/FloorButton"}},
      {"chamber_wild_rufus", "ActivateCamera", {"Characters/RufusCaged"}, {}},
      {"chamber_wild_crossroads",
       "Enviro_Blockers/BrokenBridge",
       {"bridge"},
       {"Characters/Dwarf", "Enviro_Blockers/LogTree"}},
      {"chamber_wild_knucklepoop",
       kStatue,
       {"Items/Symphony"},
       {"Buildings/AltarMushpoop", "Enviro_Blockers/MushroomTree", "Enviro_Blockers/Bell", kCarrots}},
      {"chamber_wild_elfcastle", "Characters/ElfGuard", {"garden"}, {"elves", "townfart"}},
      {"chamber_wild_elfcastle", "Characters/ElfGuardGate", {"gate"}, {"elves", "townfart"}},
      {"chamber_wild_elfcastle", "Characters/ElfGuardWizard", {"wizard"}, {"elves", "townfart"}},
      {"chamber_ruins", kThorns, {"Items/MagicRecipe"}, {"Buildings/AltarFirepoop", kJalapenos, kCarrots, "townfart"}},
      {"chamber_swamp", kThorns, {"Items/Flower"}, {kJalapenos, kCarrots, "townfart"}},
  };
  for (const Passage& passage : passages) {
    SCOPED_TRACE(passage.chamber + " through " + std::string(passage.through));
    Playtest game({.chamber = passage.chamber});
    // Everything else is open, so a failure means that there is a way round this passage. With
    // "Characters/ElfGuard" shut, for instance, the guards with other ids still make way.
    const WalkedArea area(WalkedArea::Poops::Enough, passage.through);
    // Walking is not the only way to an item: one that lies behind a wall but within pickup reach
    // counts as had.
    const auto isHad = [&](Ref<TileObject> object) { return area.Reaches(object) || area.Attracts(object); };
    for (const std::string_view name : passage.beyond) {
      // none_of holds for an empty list, so a misspelt name would pass the next check unnoticed.
      EXPECT_FALSE(AllNamed(name).empty()) << name;
      EXPECT_TRUE(std::ranges::none_of(AllNamed(name), isHad)) << name;
    }
    // No such guard is needed here, because any_of fails for an empty list.
    for (const std::string_view name : passage.before) EXPECT_TRUE(std::ranges::any_of(AllNamed(name), isHad)) << name;
  }
}

TEST(CampaignLayout, TheAdventuresSocksNeedNoPoops) {
  Playtest game({.chamber = "chamber_adventure_christmas"});
  const WalkedArea area(WalkedArea::Poops::None);
  const auto socks = game.FindAll("Items/Adventure_SockChristmas");
  // Exactly 5, counting only socks on cells that can be walked onto. One that merely lies within
  // pickup reach does not count.
  EXPECT_EQ(std::ranges::count_if(socks, [&](Ref<TileObject> sock) { return area.Reaches(sock); }), 5);
}

}  // namespace
}  // namespace grubbin
