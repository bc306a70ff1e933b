#pragma once

#include <string>

#include "engine/scene/node.h"

namespace grubbin {

class Tile;
class TileObject;

/// What scripted scenes share, besides the holds of interface/play_state.h.
namespace Staging {

/// False for none.
bool IsHeroOnTileOf(Ref<TileObject> object);
/// Creates an object on any free tile around the hero. None, with a log line, when he has never stood on a tile.
Ref<TileObject> CreateNearHero(std::string_view elementId);
/// None when the object cannot be made.
Ref<TileObject> CreateOn(Ref<Tile> tile, std::string_view elementId);

/// It stays there until one of the two below sends it back to the hero, at the speed at which it came.
void HoldCameraOn(Vec2 point);
void ReleaseCamera();
/// Waits for the inventory to close first.
Sequence ReleaseCameraSequence();

void Loop(Ref<TileObject> figure, std::string_view animation, int track = 0);
/// Starts the animation now; awaiting the result waits for its end.
Wait PlayThrough(Ref<TileObject> figure, std::string_view animation, int track = 0);
/// A bare point for a figure to walk to.
Ref<Node> CreateTargetPoint(std::string name, Vec2 position);
/// The figure turns towards the point and sets off.
void StartWalk(Ref<TileObject> figure, Ref<Node> point);

void StartDuckSparks(Ref<TileObject> duck);
void StopDuckSparks(Ref<TileObject> duck);

}  // namespace Staging
}  // namespace grubbin
