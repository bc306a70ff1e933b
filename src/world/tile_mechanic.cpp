/*
 * Supplies the ground and barrier behaviours that a tile wakes through OnAwake. Ground picks a
 * sprite and shakes its renderers together, while a barrier recolours the objects handed to it and
 * fixes their depth.
 */
#include "world/tile_mechanic.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kQuakeTime = 0.2f;
constexpr float kQuakeAmplitude = 0.0667f;
/// Objects on a barrier keep their order among themselves in this small a part of the depth.
constexpr float kDepthSqueeze = -1000;

}  // namespace

void TileMechanic_Ground::Describe(Fields& fields) { fields("sprites", sprites); }

void TileMechanic_Ground::OnAwake(Ref<Tile> tile) {
  TileMechanic::OnAwake(tile);
  spriteRenderes_ = {tile->spriteRenderer};
  if (!sprites.empty()) tile->spriteRenderer->sprite = Random::Pick(sprites);
  if (const auto crack = GetNode().Find<SpriteRenderer>("MeshCrack")) {
    crack->sprite = {};
    spriteRenderes_.push_back(crack);
  }
}

void TileMechanic_Ground::SetOffsetTotal(Vec2 offset) {
  // Replaces the local position instead of adding to it, so successive shakes do not drift.
  for (const Ref<SpriteRenderer>& renderer : spriteRenderes_) renderer->GetNode().SetLocalPosition(offset);
}

Sequence TileMechanic_Ground::EarthQuake() {
  co_await Tween(kQuakeTime, [this](float progress) {
    // The cosine fades the shake out: at progress 0.5 each axis stays within 0.0667 * 0.707, about
    // 0.047.
    const float amplitude = kQuakeAmplitude * std::cos(progress * kPi / 2);
    SetOffsetTotal(Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)} * amplitude);
  });
  SetOffsetTotal(Vec2(0));
}

void TileMechanic_Barrier::Describe(Fields& fields) {
  fields("spriteQuad", spriteQuad);
  fields("tileObjectOnBarrierColor", tileObjectOnBarrierColor);
}

void TileMechanic_Barrier::OnFirstActive() {
  if (parentTile->spriteRenderer) parentTile->spriteRenderer->sprite = spriteQuad;
}

void TileMechanic_Barrier::PrepareTileObjects(TileObject& object) const {
  object.updatingZ = false;
  object.hasBarrierDepth_ = true;
  object.SetMyColor(tileObjectOnBarrierColor);
  SetBarrierSortZ(object);
}

void TileMechanic_Barrier::SetBarrierSortZ(TileObject& object) const {
  Node& node = object.GetNode();
  // The node's present depth is an input, so a second call starts from the moved value and gives
  // another result. A depth of 25 contributes only -0.025.
  node.SetDepth(GetNode().Depth() - World::tileSize + node.Depth() / kDepthSqueeze);
}

}  // namespace grubbin
