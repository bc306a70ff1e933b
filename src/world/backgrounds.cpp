/*
 * Lays sprites under the floor of a chamber, one background tile for each block of cells. When the
 * pool first becomes active, it frees the tiles it has, walks the whole grid of blocks and gives a
 * tile to each block that holds floor and has a record of a loaded kind. The kind then picks the
 * sprite from the block's position.
 */
#include "world/backgrounds.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "world/tile.h"
#include "world/world.h"

namespace grubbin {
namespace {

// One tile that is no barrier is enough, and a position without a tile counts as no floor. Block
// (2, 1) covers x 8 to 11 and y 4 to 7.
bool HoldsFloor(Vec2i block) {
  for (int dx = 0; dx < BackgroundTile::kCells; ++dx) {
    for (int dy = 0; dy < BackgroundTile::kCells; ++dy) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(block * BackgroundTile::kCells + Vec2i(dx, dy));
      if (tile && !tile->IsBarrier()) return true;
    }
  }
  return false;
}

}  // namespace

void BackgroundTileExtension::Describe(Fields& fields) {
  fields("sprites", sprites);
  fields("scenery", scenery);
  fields("lowScenery", lowScenery);
  fields("sceneryInRows", sceneryInRows);
  fields("ambientColor", ambientColor);
}

void BackgroundTileExtension::OnLoaded(std::string_view) {
  if (sprites.empty()) throw std::runtime_error("needs a sprite");
  if (scenery.empty() != lowScenery.empty()) throw std::runtime_error("needs both kinds of scenery, or neither");
}

const Sprite& BackgroundTileExtension::GetSpriteAt(int x, int y) const {
  // Squaring keeps the index from going negative. With 3 sprites, block (1, 1) gets 4 % 3 = 1 and
  // block (2, 1) gets 9 % 3 = 0; blocks with the same x + y share a sprite. OnLoaded refuses an
  // empty list, which would divide by zero here.
  return sprites[static_cast<std::size_t>((x + y) * (x + y)) % sprites.size()];
}

// The half moves from the block's corner to its middle: block (1, 0) lies at 6 by 2 tile sizes.
Vec2 BackgroundTile::CentreOf(Vec2i block) { return (Vec2(block) + 0.5f) * (kCells * World::tileSize); }

void BackgroundTile::OnCreated() { spriteRenderer = GetNode().Find<SpriteRenderer>("Mesh"); }

void BackgroundTile::SetAndUse(int x, int y, const BackgroundTileExtension& kind) {
  globalX = x;
  globalY = y;
  GetNode().SetPosition3({CentreOf({x, y}), 0});
  spriteRenderer->sprite = kind.GetSpriteAt(x, y);
  inUse = true;
}

void BackgroundTile::SetUnusedTile() {
  if (spriteRenderer) spriteRenderer->sprite = {};
  inUse = false;
}

void BackgroundsPool::Describe(Fields& fields) { fields("backgroundTile", backgroundTile); }

void BackgroundsPool::OnFirstActive() {
  const Ref<World> world = World::Instance();
  for (const Ref<BackgroundTile>& tile : tiles) tile->SetUnusedTile();
  for (int x = 0; x < BackgroundTile::kBlocks; ++x) {
    for (int y = 0; y < BackgroundTile::kBlocks; ++y) {
      if (!HoldsFloor({x, y})) continue;
      // A block without a record, or of a kind that did not load, leaves the one taken free for the next.
      const Ref<BackgroundTile> tile = GetTile();
      const auto record = world->backgroundTileLowsArray.find({x, y});
      if (record == world->backgroundTileLowsArray.end()) continue;
      if (const auto kind = world->loadedBackgroundTileExtensionsDict.Get(record->second)) tile->SetAndUse(x, y, *kind);
    }
  }
}

// Repeats the floor and record tests of OnFirstActive, so the two have to change together.
bool BackgroundsPool::Shows(Vec2i block) {
  return HoldsFloor(block) && World::Instance()->backgroundTileLowsArray.contains({block.x, block.y});
}

// Taking a tile does not mark it as used, only SetAndUse does. Two calls without that in between
// return the same tile.
Ref<BackgroundTile> BackgroundsPool::GetTile() {
  const auto free = std::ranges::find_if(tiles, [](const auto& tile) { return !tile->inUse; });
  if (free != tiles.end()) return *free;
  const Ref<BackgroundTile> tile = Instantiate(backgroundTile, &GetNode());
  tile->GetNode().SetName(fmt::format("BackgroundTile {}", tiles.size()));
  return tiles.emplace_back(tile);
}

}  // namespace grubbin
