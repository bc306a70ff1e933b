/*
 * Turns a chamber's list of tiles into live tiles and sets up a developer run. GenerateChamber,
 * for an authored chamber, and GenerateFromChamberLow, for a stored one, both end in Build, which
 * hands the form to the world, loads its resources, creates the tiles and measures their bounds.
 * The barriers are a separate step that reads the finished grid, so it has to follow Build. The
 * settings of the developer run take effect at creation, at the first activation and on a key
 * press in Update.
 */
#include "world/world_chambers.h"

#include "chamber_objects/item.h"
#include "economy/debug_upgrades.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "saves/save_slots_manager.h"
#include "story/quest.h"
#include "world/backgrounds.h"
#include "world/chamber.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

// In cells. It is both the reach of the barriers around a tile and the margin at the grid's edge
// that stays free of them.
constexpr int kRingWidth = 4;

}  // namespace

void WorldChambers::DebugInventoryEntry::Describe(Fields& fields) {
  fields("item", item);
  fields("counter", counter);
}

void WorldChambers::Describe(Fields& fields) {
  fields("debugRun", debugRun);
  fields("showRecipesInDebugRun", showRecipesInDebugRun);
  fields("debugChamber", debugChamber);
  fields("adventureModeEnabled", adventureModeEnabled);
  fields("debugHideCursor", debugHideCursor);
  fields("debugFristPoopEnabled", debugFristPoopEnabled);
  fields("debugMuteMusic", debugMuteMusic);
  fields("debugStartId", debugStartId);
  fields("debugQuest", debugQuest);
  fields("OnF7KeyCountElementIdInAllChambers", OnF7KeyCountElementIdInAllChambers);
  fields("debugInventory", debugInventory);
}

void WorldChambers::OnCreated() {
  // The flag is static and outlives this object, so a later WorldChambers finds it set and leaves
  // the inventory and the start settings alone.
  if (debugRun && !std::exchange(*debugRunDone_, true)) StartDebugRun();
  SingletonBehaviour::OnCreated();
}

void WorldChambers::StartDebugRun() {
  // Comes before the adventure call, which is given the final debugChamber.
  if (!debugStartChamberId->empty()) debugChamber = *debugStartChamberId;
  if (adventureModeEnabled) SaveSlotsManager::Instance()->SetAdventumeMode(debugChamber);
  // A non-empty debugStartId overrides the requested link in WorldGenerator::ChooseStartingPoint;
  // clearing it lets that link count again.
  if (*resetDebugExitId) {
    debugStartId.clear();
  } else if (!debugStartExitId->empty()) {
    debugStartId = *debugStartExitId;
  }

  Player::ClearInventory(false);
  for (const DebugInventoryEntry& entry : debugInventory) {
    // Entries without an item or with a counter of 0 add nothing.
    if (entry.item && entry.counter != 0) Player::AddItemToInventory(entry.item->elementId, entry.counter);
  }
}

// Unlike StartDebugRun this has no once-per-run flag, so it applies again for each new instance.
void WorldChambers::OnFirstActive() {
  if (!debugRun) return;
  if (const auto upgrades = Stage::FindFirstOfType<DebugUpgrades>()) upgrades->SetDebugUpgradesIntoGameplay();
  IngameInterface::Instance()->OnCanPoo(false);
}

void WorldChambers::Update() {
  if (debugRun && !OnF7KeyCountElementIdInAllChambers.empty() && Input::Pressed(Key::F7)) LogElementCounts();
}

void WorldChambers::LogElementCounts() const {
  const std::string& wanted = OnF7KeyCountElementIdInAllChambers;
  const std::vector<std::string> ids = Chamber::AllIds();
  std::string report;
  int total = 0;
  for (int i = 0; i < Count(ids); ++i) {
    const auto chamber = GetChamberWith(ids[i]);
    // A chamber that can't be loaded counts as 0 but still gets its line in the report.
    const int count = chamber ? WorldGenerator::HoManyTileObjects(chamber->GetMyChamberLow(), wanted) : 0;
    report += fmt::format("{}/{} {}   '{}' count:{}\n", i, ids.size(), ids[i], wanted, count);
    total += count;
  }
  LogInfo("{}Total '{}' count:{}\n", report, wanted, total);
}

std::shared_ptr<const Chamber> WorldChambers::GetChamberWith(std::string_view chamberId) {
  return Chamber::Load(chamberId);
}

void WorldChambers::GenerateChamber(const Chamber& chamber) {
  // Moved onto the grid first, so that the store never holds a form in authored coordinates.
  const auto chamberLow = std::make_shared<ChamberLow>(chamber.GetMyChamberLow());
  // The offset goes into a copy, so the authored form keeps its own coordinates and can be
  // generated again without shifting twice.
  for (TileLow& tile : chamberLow->tilesLowList) {
    tile.gX += Chamber::kGridOffset;
    tile.gY += Chamber::kGridOffset;
  }
  WorldGenerator::AddChamberLow(chamberLow);
  Build(chamberLow, true);
}

// The tiles of a stored form are already in grid coordinates, so no offset is added.
void WorldChambers::GenerateFromChamberLow(std::shared_ptr<ChamberLow> chamberLow) {
  Build(std::move(chamberLow), false);
}

void WorldChambers::Build(std::shared_ptr<ChamberLow> chamberLow, bool authored) {
  const Ref<World> world = World::Instance();
  world->myChamberLow = chamberLow;
  GenerateBackgroundTileLowInformations(chamberLow->backgroundLowList);
  world->LoadResourcesWithTilesLowInformations(chamberLow->tilesLowList);
  world->LoadResourcesWithBackgroundTilesLowInformations(chamberLow->backgroundLowList);

  ResetMinMax();
  for (const TileLow& tile : chamberLow->tilesLowList) {
    // A tile outside the grid is logged and skipped, and the rest of the chamber is still built.
    if (!TileGrid::IsInside(tile.gX, tile.gY)) {
      LogError("ERROR: Za maly array aby zbudowac chamber ({},{})", tile.gX, tile.gY);
      continue;
    }
    world->CreateTile(tile.gX, tile.gY, tile);
    // From an authored form only barrier tiles widen the bounds; from a stored form every tile
    // that was created does.
    if (!authored || tile.tile == kBarrierTileId) CalculateCurrentMinMax(tile.gX, tile.gY);
  }
}

void WorldChambers::GenerateBackgroundTileLowInformations(const std::vector<std::string>& kinds) {
  auto& blocks = World::Instance()->backgroundTileLowsArray;
  blocks.clear();
  if (kinds.empty()) return;
  // Every block draws its kind, shown or not, so that what the random stream gives later does not hang on the floor.
  for (int x = 0; x < BackgroundTile::kBlocks; ++x) {
    for (int y = 0; y < BackgroundTile::kBlocks; ++y) blocks.emplace(std::pair(x, y), Random::Pick(kinds));
  }
}

void WorldChambers::GenerateBarrierAroundGeneratedWorld() {
  constexpr int kSize = TileGrid::kSize;
  constexpr int kLast = kSize - 1 - kRingWidth;
  const TileGrid& grid = *World::tilesArray;

  std::vector<char> nearFloor(kSize * kSize);
  for (const Ref<Tile>& tile : grid.Tiles()) {
    // Barriers mark nothing; otherwise the ring would also grow around those the chamber brought
    // along.
    if (tile->IsBarrier()) continue;
    // Clamped to the margin. A tile at x = 6 marks x from 4 to 10, since 6 - 4 = 2 is raised to 4.
    // For a cell inside the grid `to` never falls below `from`: at x = 0 both are 4, so the fill
    // length stays positive.
    const Vec2i from = glm::max(tile->GetCell() - kRingWidth, kRingWidth);
    const Vec2i to = glm::min(tile->GetCell() + kRingWidth, kLast);
    for (int x = from.x; x <= to.x; ++x) std::fill_n(&nearFloor[x * kSize + from.y], to.y - from.y + 1, true);
  }

  const Ref<Pool> pool = World::Instance()->GetTileBarrierPool();
  for (int x = kRingWidth; x <= kLast; ++x) {
    for (int y = kRingWidth; y <= kLast; ++y) {
      // The marks are complete before the first barrier is placed, so new barriers can't extend
      // the region. Occupied cells keep their tile.
      if (nearFloor[x * kSize + y] && !grid.At(x, y)) pool->GetElementToUse<Tile>()->SetPositionFrom(x, y);
    }
  }
}

// Inverted limits make the first measured cell set all four bounds. After (40,50) and (42,47) they
// are x 40 to 42 and y 47 to 50.
void WorldChambers::ResetMinMax() {
  minX = minY = std::numeric_limits<int>::max();
  maxX = maxY = std::numeric_limits<int>::min();
}

void WorldChambers::CalculateCurrentMinMax(int gx, int gy) {
  minX = std::min(minX, gx);
  maxX = std::max(maxX, gx);
  minY = std::min(minY, gy);
  maxY = std::max(maxY, gy);
}

}  // namespace grubbin
