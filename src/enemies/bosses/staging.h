#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace grubbin {

class TileObject;

// What the bosses' cut-scenes have in common.

inline constexpr std::string_view kBossMusic = "bossbattle";
inline constexpr float kDeathShakeForce = 0.06f;

/// Stops the hero and holds his input and the game clock under `token`. The actor, if there is one, plays on.
void BeginCutscene(std::string_view token, Ref<TileObject> actor);
void EndCutscene(std::string_view token, Ref<TileObject> actor);

/// Sends the camera there at its standard speed, to stay until it is released. Gives the time of the way.
float HoldCameraAt(Vec2 position);
/// Lets the camera go back to the hero. It waits for the outward move, before whose end a release would be lost.
Sequence ReleaseCameraSequence(float returnSpeed = 0);

/// Where the chamber's marker of that name stands.
Vec2 MapPoint(std::string_view name);
void LeaveBossMusic();

}  // namespace grubbin
