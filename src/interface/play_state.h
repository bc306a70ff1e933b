#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace grubbin {

class Poop;

// What the interface asks of the game and does to it. The interface outlives the hero, the world and the camera, so
// each of these looks its object up anew, and does nothing or answers neutrally while there is none.

/// Blocks the hero's input and stops the game clock under one token.
void HoldPlay(std::string_view token);
void ReleasePlay(std::string_view token);
void BlockHeroInput(std::string_view token, bool blocked);
void StopHero(bool turnIdle = true);
bool IsHeroInputEnabled();
std::vector<Ref<Poop>> HeroPoops();
/// A kind and its upgraded kind count as one.
bool HaveSameBase(const Poop& a, const Poop& b);
std::vector<Ref<Poop>> HeroPoopsLike(const Poop& kind);
/// 0 while play is paused.
float GameClockStep();
/// The timed ease on the game clock.
Sequence GameClockTween(float seconds, std::function<void(float progress)> apply);

void GreyLights();
void RestoreLights();
/// "" without a chamber.
std::string CurrentChamberId();
Vec2 MainCameraPosition();
/// The point of the interface that shows over a point of the world: the same but in a window narrower than the
/// interface, which draws the interface smaller than the world.
Vec2 InterfacePointOver(Vec2 worldPoint);
/// The other way: the point of the world, without the camera's zoom, under a point of the interface.
Vec2 WorldPointUnder(Vec2 interfacePoint);

void HideHud(std::string_view token);
void ShowHud(std::string_view token);
void PlayInterfaceSound(std::string_view name);

bool IsFading();
bool IsPopupOpen();
bool IsInventoryOpen();
bool IsDiscoveryShowing();
bool IsRewardShowing();
/// Whether the HUD slides or the popup is open: its buttons then refuse clicks.
bool IsHudBusy();

/// Never without a chamber.
bool IsDebugRun();

}  // namespace grubbin
