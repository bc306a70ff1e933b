/*
 * Passes orders from the interface on to the hero, the world, the HUD and the sounds, and answers
 * questions about their state. HoldPlay with ReleasePlay, HideHud with ShowHud, and the two sides
 * of BlockHeroInput are pairs, to be called with the same token. GameClockStep is the time source
 * for whatever should halt with the game, such as GameClockTween, and both point conversions scale
 * about MainCameraPosition.
 */
#include "interface/play_state.h"

#include "core/sounds_for_tile_object.h"
#include "economy/inventory_screen.h"
#include "economy/recipe_screen.h"
#include "economy/reward_shop_screen.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/fade_manager.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_popup.h"
#include "interface/interface.h"
#include "world/chamber_low.h"
#include "world/world.h"
#include "world/world_chambers.h"

namespace grubbin {

void HoldPlay(std::string_view token) {
  if (const auto hero = Player::DoesInstanceExist()) hero->AddInputAndPauseBlocker(token);
}

void ReleasePlay(std::string_view token) {
  if (const auto hero = Player::DoesInstanceExist()) hero->RemoveInputAndPauseBlocker(token);
}

void BlockHeroInput(std::string_view token, bool blocked) {
  const auto hero = Player::DoesInstanceExist();
  if (!hero) return;
  if (blocked) {
    hero->AddInputBlocker(token);
  } else {
    hero->RemoveInputBlocker(token);
  }
}

void StopHero(bool turnIdle) {
  if (const auto hero = Player::DoesInstanceExist()) hero->PlayerStopMove(turnIdle);
}

bool IsHeroInputEnabled() {
  const auto hero = Player::DoesInstanceExist();
  return hero && hero->IsInputEnabled();
}

std::vector<Ref<Poop>> HeroPoops() {
  const auto hero = Player::DoesInstanceExist();
  return hero ? hero->GetMyPoopsList() : std::vector<Ref<Poop>>();
}

bool HaveSameBase(const Poop& a, const Poop& b) {
  // A poop without a base matches nothing, not even itself.
  return a.basePoop && b.basePoop && a.basePoop->elementId == b.basePoop->elementId;
}

std::vector<Ref<Poop>> HeroPoopsLike(const Poop& kind) {
  // HeroPoops returns a list of its own, so erasing from it leaves the hero's poops alone.
  std::vector<Ref<Poop>> poops = HeroPoops();
  std::erase_if(poops, [&](const auto& poop) { return !HaveSameBase(*poop, kind); });
  return poops;
}

float GameClockStep() {
  const auto hero = Player::DoesInstanceExist();
  // Without a hero the clock stands still, so a GameClockTween under way waits and does not
  // finish.
  return hero ? hero->GetDeltaTime() : 0;
}

Sequence GameClockTween(float seconds, std::function<void(float)> apply) {
  // `apply` runs before the first wait and then once a frame, also in paused frames, where it gets
  // the same progress again. The loop ends after the call in which the progress reaches 1.
  // Whatever `apply` refers to has to live as long as the tween.
  for (float progress = 0; progress < 1;) {
    progress = StepProgress(progress, seconds, GameClockStep());
    apply(progress);
    co_await NextFrame();
  }
}

void GreyLights() {
  if (const auto world = World::DoesInstanceExist()) world->SetGreyedLightsColor();
}

void RestoreLights() {
  if (const auto world = World::DoesInstanceExist()) world->SetDefaultLightsColor();
}

std::string CurrentChamberId() {
  const auto world = World::DoesInstanceExist();
  return world && world->myChamberLow ? world->myChamberLow->chamberId : "";
}

Vec2 MainCameraPosition() {
  const auto cameras = CameraManager::DoesInstanceExist();
  // Without a camera the origin stands in, and the conversions below then scale about it.
  return cameras && cameras->mainCamera ? cameras->mainCamera->GetNode().Position() : Vec2(0);
}

namespace {

// Exactly the same point where the two views agree.
Vec2 ScaledAboutCamera(Vec2 point, float factor) {
  if (factor == 1) return point;
  const Vec2 centre = MainCameraPosition();
  // Stretches the distance from the camera: with the centre at 10 and factor 0.5, a point at 14
  // lands at 12.
  return centre + (point - centre) * factor;
}

}  // namespace

Vec2 InterfacePointOver(Vec2 worldPoint) { return ScaledAboutCamera(worldPoint, Camera::InterfaceStretch()); }

// The reciprocal factor undoes InterfacePointOver as long as the camera has not moved in between:
// 12 goes back to 14 in the same example.
Vec2 WorldPointUnder(Vec2 interfacePoint) { return ScaledAboutCamera(interfacePoint, 1 / Camera::InterfaceStretch()); }

void HideHud(std::string_view token) {
  if (const auto hud = IngameInterface::DoesInstanceExist()) hud->HideIngameInterface(token);
}

void ShowHud(std::string_view token) {
  if (const auto hud = IngameInterface::DoesInstanceExist()) hud->ShowIngameInterface(token);
}

void PlayInterfaceSound(std::string_view name) {
  if (const auto root = Interface::DoesInstanceExist()) root->soundsForInterface->Play(name);
}

bool IsFading() {
  const auto fades = FadeManager::DoesInstanceExist();
  return fades && fades->IsFadeInProgress();
}

bool IsPopupOpen() {
  const auto popup = IngamePopup::DoesInstanceExist();
  return popup && popup->showInProgress;
}

bool IsInventoryOpen() {
  const auto inventory = InventoryScreen::DoesInstanceExist();
  return inventory && inventory->visible;
}

bool IsDiscoveryShowing() {
  const auto hud = IngameInterface::DoesInstanceExist();
  // The recipe screen is reached through the HUD, so without a HUD no discovery counts as showing.
  return hud && hud->recipeScreen->showRecipeInProgress;
}

bool IsRewardShowing() {
  const auto reward = RewardShopScreen::DoesInstanceExist();
  return reward && reward->showInProgress;
}

bool IsHudBusy() {
  const auto hud = IngameInterface::Instance();
  return hud->showInProgress || hud->hideInProgress || IsPopupOpen();
}

bool IsDebugRun() {
  const auto chambers = WorldChambers::DoesInstanceExist();
  return chambers && chambers->debugRun;
}

}  // namespace grubbin
