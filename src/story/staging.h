#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class Tile;
class TileObject;

/// The moves that scripted scenes are made of.
namespace Staging {

/// Takes the hero's input away and pauses the game, both under one token.
void HoldHero(std::string_view token);
void ReleaseHero(std::string_view token);
void StopHero();
void HideHud(std::string_view token);
void ShowHud(std::string_view token);
bool IsHeroOnTileOf(Ref<TileObject> object);
/// Any free one around him, or his own when he is walled in.
Ref<Tile> PickTileNearHero();

/// It stays there until one of the two below, which send it back to the hero at the speed at which it came.
void HoldCameraOn(Vec2 point);
void ReleaseCamera();
/// Waits for the inventory to close first.
Sequence ReleaseCameraSequence();

/// A bare point for a figure to walk to.
Ref<Node> CreateTargetPoint(std::string name, Vec2 position);

void PlayInterfaceSound(std::string_view name);

}  // namespace Staging
}  // namespace grubbin
