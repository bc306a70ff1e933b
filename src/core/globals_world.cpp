/*
 * Answers questions about the running world from the hero, the tiles and the scene as they are at
 * the moment of the call. The one thing kept between calls is the shared component that hosts long
 * sequences. A missing tile or tile object is a normal case here, but the place over the hero's
 * head needs a living Player instance, and the shared component needs its node in the scene.
 */
#include "chamber_objects/tile_object_helper.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"
#include "engine/skeleton/skeleton.h"
#include "hero/player.h"
#include "world/world.h"

namespace grubbin::Globals {
namespace {

PerRun<Ref<Component>> globalBehaviour;

// A missing tile counts as not free.
bool IsFree(Ref<Tile> tile) { return tile && !tile->IsBlocker(); }

}  // namespace

Vec2 GetOverPlayersHeadPosition() {
  constexpr float kLeastDistance = 0.7f;
  const Ref<Player> hero = Player::Instance();
  const Vec2 overHead = hero->GetHelper("DuckOverTheHead")->Position();
  if (IsFree(World::GetTileAtPosition(overHead))) return overHead;

  const Vec2i cell = World::GetTiledPosition(hero->GetPosition());
  // Takes the first free neighbour that is far enough away, not the nearest: the search starts at
  // (-1, -1) and goes through one column after another. The distance is measured from the hero's
  // exact position, not from the centre of his cell.
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(cell + Vec2i(x, y));
      if ((x == 0 && y == 0) || !IsFree(tile)) continue;
      if (Distance(tile->GetPosition(), hero->GetPosition()) > kLeastDistance) return tile->GetPosition();
    }
  }
  // With no free neighbour the blocked place over the head has to do.
  return overHead;
}

std::vector<Ref<TileObject>> GetNumberedHelpersWithBaseName(std::string_view base) {
  std::vector<Ref<TileObject>> helpers;
  // The number comes from what has been found so far, so a gap ends the search: with 1, 2 and 4
  // present, two helpers come back.
  while (const auto helper = World::Instance()->GetWorldHelper(fmt::format("{}{}", base, helpers.size() + 1))) {
    helpers.push_back(helper);
  }
  return helpers;
}

Ref<Component> GetGlobalBehaviour() {
  if (!*globalBehaviour) *globalBehaviour = Stage::Find("Menagers")->GetComponent<Component>();
  return *globalBehaviour;
}

Sequence WaitForGameplaySeconds(Ref<TileObject> actor, float time) {
  // The hero is looked up anew on each frame, since he may go while the sequence sleeps; without
  // him the time stands still. At least one frame passes, even for a time of 0. With steps of 0.4,
  // one second takes three frames: 0.6, 0.2, -0.2.
  do {
    if (const auto hero = Player::DoesInstanceExist()) time -= hero->GetDeltaTime(actor);
    co_await NextFrame();
  } while (time > 0);
}

bool IsTileObjectOnScreen(TileObject& object) {
  const Ref<AnimationFramework> animation = object.GetAnimationFramework();
  // An animation takes precedence: if it has no renderer the answer is false, and the sprite
  // renderer is not tried.
  const Ref<Renderer> renderer = animation ? Ref<Renderer>(animation->GetRenderer()) : object.GetSpriteRenderer();
  return renderer && renderer->IsVisibleToCamera();
}

Ref<TileObject> LookForTileObject(const Node& helper, std::string_view tileObjectId, Vec2 offset) {
  // The offset is subtracted: a helper at (5, 3) with the offset (0, 1) looks at the tile at (5,
  // 2).
  const Ref<Tile> tile = World::GetTileAtPosition(helper.Position() - offset);
  const Ref<TileObject> found = tile ? tile->GetTileObjectWith(tileObjectId) : nullptr;
  if (!found) LogError("LookForTileObject can not find helper: '{}'", helper.Name());
  return found;
}

void SendAnalyticsEvent(std::string_view name, const OrderedMap<std::string>& parameters) {
  Services::GetAnalytics().SendEvent(std::string(name), {parameters.begin(), parameters.end()});
}

}  // namespace grubbin::Globals
