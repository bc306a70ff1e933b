/*
 * Carries out single operations with mouse input, each of which blocks until it is done or throws.
 * Walking, approaching and collecting share Steer, which holds the on-screen joystick towards the
 * next waypoint and differs only in its test for arrival. Settle comes before and between the
 * walks, since a talk or card can interrupt them at any time; it taps until the hero is free
 * again. The loops carry deadlines in frames, so a blocked hero ends in GiveUp and not in a hang.
 */
#include "playthrough/scripted_player.h"

#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/camera_manager.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "world/tiles_pathfinding.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// Clear of the HUD, and of everything that a tap could mean.
const Vec2 kThumb{640, 700};
constexpr float kFullDrag = 60;
/// A thing in this box around the middle of the screen is under no button.
const Rect kTappable{{250, 150}, {1030, 600}};
constexpr int kPatience = 60 * kFramesPerSecond;

}  // namespace

void ScriptedPlayer::SkipCutscene() {
  const std::string scene = Stage::SceneName();
  for (const int end = Time::Frame() + kPatience; Stage::SceneName() == scene; game_.Run(0.5s)) {
    if (Time::Frame() > end) GiveUp("the cutscene does not end");
    game_.TapPixel(kThumb);
  }
}

bool ScriptedPlayer::IsFree() const {
  return game_.RunUntilPlayable(0s) && !game_.Hero()->IsGamePlayPaused() &&
         !CameraManager::Instance()->moveInProgress && IngameInterface::Instance()->IsInterfaceVisible() &&
         !PlayerUserInterface::Instance()->IsPoopingInProgress();
}

void ScriptedPlayer::Settle() {
  // Gives the hero 0.6 seconds to get free by himself before each tap, so short pauses are not
  // tapped into.
  for (const int end = Time::Frame() + kPatience; !game_.RunUntil([this] { return IsFree(); }, 0.6s);) {
    if (Time::Frame() > end) GiveUp("the hero does not get free");
    const Ref<IngameInterface> hud = IngameInterface::DoesInstanceExist();
    hud && hud->IsCanPooExplainMeshShowing() ? game_.Tap(hud->buttonPoop) : game_.TapPixel(kThumb);
  }
}

Vec2 ScriptedPlayer::NextWaypoint(Vec2 place) const {
  const Vec2 hero = game_.Hero()->GetPosition();
  const TiledPath path =
      TilesPathfinding::GetTiledPath(World::GetTileAtPosition(hero), World::GetTileAtPosition(place));
  // The first point is the hero's own tile, so the second is the one to head for. With fewer than
  // two points he makes straight for the place.
  return path.points.size() > 1 ? path.points[1] : place;
}

void ScriptedPlayer::Steer(Vec2 place, const std::function<bool()>& arrived) {
  // The comma runs Settle before each test, so `arrived` is asked with the hero free. If he is
  // held on the way, the inner loop ends, the thumb is lifted and the walk starts afresh, but the
  // deadline stays the same.
  for (const int end = Time::Frame() + kPatience; Settle(), !arrived();) {
    game_.Press(kThumb);
    while (IsFree() && !arrived()) {
      if (Time::Frame() > end) GiveUp(fmt::format("there is no way to ({}, {})", place.x, place.y));
      // The drag is always 60 long and only its direction varies: with the waypoint along +x, the
      // pointer goes from (640, 700) to (700, 700).
      game_.DragTo(kThumb + kFullDrag * Normalized(NextWaypoint(place) - game_.Hero()->GetPosition()));
    }
    game_.Release();
  }
}

void ScriptedPlayer::WalkTo(Vec2 place, float reach) {
  Steer(place, [&] { return Distance(game_.Hero()->GetPosition(), place) < reach; });
}

void ScriptedPlayer::Approach(Ref<TileObject> object) {
  // He heads for the action position but stops as soon as the object is inside the box: pixel
  // (640, 360) will do, (640, 700) will not.
  Steer(object->GetActionPosition(), [object] { return kTappable.Contains(Playtest::PixelOf(object->GetNode())); });
}

void ScriptedPlayer::Touch(Ref<TileObject> object) {
  Approach(object);
  game_.Run(0.5s);
  game_.Tap(object);
  // A tap that worked shows in the hero being held, by a talk for instance. Waiting for that first
  // keeps Settle from returning before anything has begun.
  if (!game_.RunUntil([this] { return !IsFree(); })) GiveUp("nothing came of tapping " + object->Name());
  Settle();
}

void ScriptedPlayer::Collect(Ref<TileObject> item) {
  // The item itself tells when it is taken, by being out of use, disabled or invisible, so no
  // distance is checked.
  Steer(item->GetPosition(), [item] { return !item->inUse || !item->IsEnable() || !item->IsVisible(); });
}

void ScriptedPlayer::MakePoop() {
  Settle();
  // Counted after Settle, which may tap the same button to follow a hint; a poop made there must
  // not pass for the new one.
  const std::size_t before = game_.Hero()->myPoops.size();
  game_.Tap(IngameInterface::Instance()->buttonPoop);
  if (!game_.RunUntil([&] { return game_.Hero()->myPoops.size() > before; })) GiveUp("no poop came");
}

void ScriptedPlayer::Destroy(Ref<TileObject> target) {
  for (const int end = Time::Frame() + kPatience; !target->IsDead(); game_.Run(0.3s)) {
    if (Time::Frame() > end) GiveUp(target->Name() + " does not die");
    // With the whole squad already attacking there is none left to send, and `continue` still runs
    // the 0.3 seconds. An empty squad also compares equal, so then he just waits until the target
    // dies or patience runs out.
    if (target->GetPoopsAttacking().size() == game_.Hero()->myPoops.size()) continue;
    Approach(target);
    // The attack goes on during the approach, so the target may have died by now.
    if (!target->IsDead()) game_.Tap(target);
  }
}

void ScriptedPlayer::GiveUp(std::string_view what) const {
  std::string where = "in " + Stage::SceneName();
  if (const Ref<Player> hero = game_.Hero()) {
    where = fmt::format("in {} at ({}, {}) with {} poops, held by [{}]", game_.ChamberId(), hero->GetPosition().x,
                        hero->GetPosition().y, hero->myPoops.size(), Join(hero->inputBlockers.Tokens(), ", "));
  }
  throw std::runtime_error(fmt::format("Stuck {}: {}.", where, what));
}

}  // namespace grubbin
