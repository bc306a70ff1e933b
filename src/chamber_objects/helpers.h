#pragma once

#include <initializer_list>

#include "core/area_query.h"
#include "engine/render/sprite_renderer.h"
#include "world/tile_object.h"

namespace grubbin {

/// The hero, the poops, enemies in any state and whatever else can be hurt.
inline constexpr Globals::AreaQuery kEverybody{.lookForPlayer = true,
                                               .lookForMyPoops = true,
                                               .lookForSummonedPoops = true,
                                               .lookForEnemies = true,
                                               .lookForTileObjectsThatCanBeHurted = true};

/// The same without the objects.
inline constexpr Globals::AreaQuery kAllCreatures{
    .lookForPlayer = true, .lookForMyPoops = true, .lookForSummonedPoops = true, .lookForEnemies = true};

/// Runs a timer down while it is above 0, and tells whether this step has ended it.
inline bool CountDown(float& timer, float step) {
  if (timer <= 0) return false;
  timer -= step;
  return timer <= 0;
}

/// Shows one of an object's looks and hides the others; a look that it lacks is passed over.
void ShowOnly(Ref<SpriteRenderer> shown, std::initializer_list<Ref<SpriteRenderer>> looks);
/// An even shake of the object's picture, in degrees.
void Tremble(TileObject& object, float seconds, float amplitude);

/// Whether the first poop that was sent at the object has got there.
bool HasPoopStandingOn(const TileObject& object);
/// Sends every poop that attacks the object back to the hero.
void SendPoopsBack(TileObject& object, bool showMarkers);
/// The rule of what needs fire: one fire poop at a time.
bool AcceptsFirePoop(const TileObject& object, Ref<TileObject> poop);

}  // namespace grubbin
