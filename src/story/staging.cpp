/*
 * Building blocks for scripted scenes: they create objects near the hero, send the camera away and
 * back, and animate, move or sparkle a figure. They keep no state of their own and act directly on
 * the hero, the world and the managers. A scene therefore has to pair its calls, a camera hold
 * with a release and started sparks with a stop.
 */
#include "story/staging.h"

#include "core/animation_framework.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "hero/player.h"
#include "interface/big_particle_sparkle.h"
#include "interface/camera_manager.h"
#include "interface/particles_manager.h"
#include "world/world.h"

namespace grubbin::Staging {
namespace {

constexpr std::string_view kDuckSparks = "duck_sparks";
constexpr Color kDuckSparksColor{0.949f, 0.96f, 0.368f, 1};

}  // namespace

bool IsHeroOnTileOf(Ref<TileObject> object) {
  return object && object->tileParent == Player::Instance()->GetTileUnder();
}

Ref<TileObject> CreateNearHero(std::string_view elementId) {
  const std::vector<Ref<Tile>> tiles = Player::Instance()->GetTilesAround();
  // Random::Pick needs at least one tile to choose from.
  if (tiles.empty()) {
    LogError("There is no tile around the hero for {}", elementId);
    return nullptr;
  }
  return CreateOn(Random::Pick(tiles), elementId);
}

Ref<TileObject> CreateOn(Ref<Tile> tile, std::string_view elementId) {
  return World::Instance()->CreateTileObjectIngame(tile->GetPosition(), elementId);
}

void HoldCameraOn(Vec2 point) {
  const auto camera = CameraManager::Instance();
  camera->MoveCameraTo(point, camera->standardMoveToCharacterSpeed);
}

void ReleaseCamera() { CameraManager::Instance()->SendMoveEndEvent(); }

// This is a plain function and no coroutine, so both camera fields are set at the call itself,
// even if the sequence it returns is awaited later.
Sequence ReleaseCameraSequence() {
  const auto camera = CameraManager::Instance();
  camera->returnSpeed = 0;
  camera->returnToFollower = true;
  return camera->SendMoveEndEventSequence();
}

void Loop(Ref<TileObject> figure, std::string_view animation, int track) {
  figure->GetAnimationFramework()->StartAnimation(animation, true, track);
}

Wait PlayThrough(Ref<TileObject> figure, std::string_view animation, int track) {
  const auto framework = figure->GetAnimationFramework();
  framework->StartAnimation(animation, false, track);
  // Asked for after the start, so that it is the length of this animation and not of whatever ran
  // on the track before.
  return Seconds(framework->GetDurationTime(track));
}

// Nothing here removes the point again; it stays under the shared parent until someone else does.
Ref<Node> CreateTargetPoint(std::string name, Vec2 position) {
  const Ref<Node> point = Node::Create(std::move(name), TileObject::GetTargetPointsParentTransform());
  point->SetPosition(position);
  return point;
}

void StartWalk(Ref<TileObject> figure, Ref<Node> point) {
  Loop(figure, "walk");
  // Flipped only for a point to the left: a figure at x 5 flips for a point at 3, but not for one
  // at 5 or 8.
  figure->GetAnimationFramework()->SetFlipX(point->Position().x < figure->GetPosition().x);
  figure->UpdateTileParent();
  figure->TileObjectMove(point);
}

void StartDuckSparks(Ref<TileObject> duck) {
  // The hidden duck may be sparkling already.
  StopDuckSparks(duck);
  ParticlesManager::Instance()->CreateParticleSequenceSparks(
      kDuckSparks, true, duck->GetHelperWith("ParticlesCenter"), duck, BigParticle_Sparkle::GetSequenceRadiusRange(),
      BigParticle_Sparkle::GetSequenceIntervalRange(), std::vector{kDuckSparksColor});
}

// Sparks are found by their owner and name, so both must be the same as when they were created.
void StopDuckSparks(Ref<TileObject> duck) { ParticlesManager::Instance()->StopParticleSequence(duck, kDuckSparks); }

}  // namespace grubbin::Staging
