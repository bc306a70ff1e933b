#include "story/staging.h"

#include "core/sounds_for_tile_object.h"
#include "engine/base/random.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/interface.h"
#include "world/world.h"

namespace grubbin::Staging {

void HoldHero(std::string_view token) {
  Player::Instance()->AddInputBlocker(token);
  Player::Instance()->AddPauseGameplayBlocker(token);
}

void ReleaseHero(std::string_view token) {
  if (const auto hero = Player::DoesInstanceExist()) {
    hero->RemoveInputBlocker(token);
    hero->RemovePauseGameplayBlocker(token);
  }
}

void StopHero() { Player::Instance()->PlayerStopMove(true); }
void HideHud(std::string_view token) { IngameInterface::Instance()->HideIngameInterface(token); }
void ShowHud(std::string_view token) { IngameInterface::Instance()->ShowIngameInterface(token); }

bool IsHeroOnTileOf(Ref<TileObject> object) {
  return object && object->tileParent == World::GetTileAtPosition(Player::Instance()->GetPosition());
}

Ref<Tile> PickTileNearHero() {
  const auto hero = Player::Instance();
  const std::vector<Ref<Tile>> tiles = hero->GetTilesAround();
  return tiles.empty() ? World::GetTileAtPosition(hero->GetPosition()) : Random::Pick(tiles);
}

void HoldCameraOn(Vec2 point) {
  const auto camera = CameraManager::Instance();
  camera->MoveCameraTo(point, camera->standardMoveToCharacterSpeed, 0, true);
}

void ReleaseCamera() { CameraManager::Instance()->SendMoveEndEvent(true, 0); }

Sequence ReleaseCameraSequence() {
  const auto camera = CameraManager::Instance();
  camera->returnSpeed = 0;
  camera->returnToFollower = true;
  return camera->SendMoveEndEventSequence();
}

Ref<Node> CreateTargetPoint(std::string name, Vec2 position) {
  const Ref<Node> point = Node::Create(std::move(name), TileObject::GetTargetPointsParentTransform());
  point->SetPosition(position);
  return point;
}

void PlayInterfaceSound(std::string_view name) { Interface::Instance()->soundsForInterface->Play(name); }

}  // namespace grubbin::Staging
