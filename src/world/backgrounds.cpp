#include "world/backgrounds.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {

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
  return sprites[static_cast<std::size_t>((x + y) * (x + y)) % sprites.size()];
}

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
  for (const auto& [block, id] : world->backgroundTileLowsArray) {
    const Ref<BackgroundTileExtension> kind = world->loadedBackgroundTileExtensionsDict.Get(id);
    if (kind) GetTile()->SetAndUse(block.first, block.second, *kind);
  }
}

Ref<BackgroundTile> BackgroundsPool::GetTile() {
  const auto free = std::ranges::find_if(tiles, [](const auto& tile) { return !tile->inUse; });
  if (free != tiles.end()) return *free;
  const Ref<BackgroundTile> tile = Instantiate(backgroundTile, &GetNode());
  tile->GetNode().SetName(fmt::format("BackgroundTile {}", tiles.size()));
  return tiles.emplace_back(tile);
}

}  // namespace grubbin
