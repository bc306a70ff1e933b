/*
 * Keeps a cloud over one tile and poisons the hero, poops and enemies there whenever `life.Step()`
 * returns true. `life` supplies the sprite, tint, scale, angle and end of the cloud, while Step
 * passes them on to the node and Poison deals with the tile.
 */
#include "interface/particles/big_particle_poison_cloud.h"

#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/tile.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kPoison = "PoisonedHurts";

}  // namespace

void BigParticle_PoisonCloud::Describe(Fields& fields) {
  BigParticle::Describe(fields);
  life.Describe(fields);
}

void BigParticle_PoisonCloud::OnLoaded(std::string_view contentPath) {
  BigParticle::OnLoaded(contentPath);
  life.Validate();
}

void BigParticle_PoisonCloud::OnUse() {
  spriteRenderer->sprite = life.Begin();
  ApplyColor(life.Tint());
}

void BigParticle_PoisonCloud::Step() {
  const Vec2 position = GetNode().Position();
  // Looked up once, while `timer_` is still 0; Poison then keeps to this tile until the end.
  if (timer_ == 0) myTile_ = World::GetTileAtPosition(position);
  timer_ += kFrameTime;

  // `life.Step()` must stay on the left of `&&`: it also has to run without a tile, or the cloud
  // would never age.
  if (life.Step() && myTile_) Poison();
  ApplyColor(life.Tint());
  GetNode().SetLocalScale(life.Scale());
  GetNode().SetLocalRotation(life.Angle());
  GetNode().SetDepth(Tile::CalculateZ(position.x, position.y, -World::tileSize));
  if (life.HasEnded()) StopUse();
}

void BigParticle_PoisonCloud::Poison() const {
  const auto hero = Player::DoesInstanceExist();
  if (hero && !hero->playerDead && hero->playerTileParent == myTile_)
    hero->tileObjectModificators->AddModificatorWith(kPoison);
  for (const auto& object : Snapshot(myTile_->tileObjects)) {
    const bool breathes = object && (object->myPoop || object->myEnemy) && !object->IsDead();
    if (breathes && object->tileObjectModificators) object->tileObjectModificators->AddModificatorWith(kPoison);
  }
}

}  // namespace grubbin
