/*
 * Gathers small steps shared by boss cut-scenes: holding and freeing the hero's input, sending the
 * camera out and back, finding markers and leaving the boss music. BeginCutscene and EndCutscene
 * belong together and need the same token and actor.
 */
#include "enemies/bosses/staging.h"

#include "chamber_objects/tile_object_helper.h"
#include "core/music_manager.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "world/world.h"

namespace grubbin {

void BeginCutscene(std::string_view token, Ref<TileObject> actor) {
  const Ref<Player> hero = Player::Instance();
  hero->AddInputAndPauseBlocker(token);
  // Idling would cut a dead hero's last animation short.
  hero->PlayerStopMove(!hero->playerDead);
  if (actor) TileObject::AddActor(actor);
}

void EndCutscene(std::string_view token, Ref<TileObject> actor) {
  Player::Instance()->RemoveInputAndPauseBlocker(token);
  if (actor) TileObject::RemoveActor(actor);
}

float HoldCameraAt(Vec2 position) {
  const Ref<CameraManager> camera = CameraManager::Instance();
  // The time is asked for before the move starts, while the camera is still at its old place.
  const float time = camera->GetCameraMoveTime(position, camera->standardMoveToCharacterSpeed);
  camera->MoveCameraTo(position, camera->standardMoveToCharacterSpeed);
  return time;
}

Sequence ReleaseCameraSequence(float returnSpeed) {
  const Ref<CameraManager> camera = CameraManager::Instance();
  co_await Until([camera] { return !camera->IsMoveInProgressOnlyMove(); });
  camera->SendMoveEndEvent(true, returnSpeed);
}

// The chamber must have a marker of this name, as the result is used without a test.
Vec2 MapPoint(std::string_view name) { return World::Instance()->GetWorldHelper(name)->GetPosition(); }

void LeaveBossMusic() {
  MusicManager::Instance()->StopBossBattleMusicAndReturnToExploration(*World::Instance()->myChamberLow);
}

}  // namespace grubbin
