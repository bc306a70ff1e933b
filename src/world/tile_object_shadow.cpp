/*
 * Places the shadow sprite anew each frame from the object's position, taking the object's height
 * off again.
 */
#include "world/tile_object_shadow.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "world/tile_object.h"

namespace grubbin {

void TileObjectShadow::Describe(Fields& fields) {
  fields("myTileObject", myTileObject);
  fields("spriteRenderer", spriteRenderer);
}

void TileObjectShadow::OnCreated() {
  if (!myTileObject) myTileObject = GetNode().GetComponentInParent<TileObject>();
  if (!spriteRenderer) spriteRenderer = GetNode().GetComponentInChildren<SpriteRenderer>();
}

void TileObjectShadow::Update() {
  Node& shadow = spriteRenderer->GetNode();
  const Ref<Node> holder = shadow.Parent();
  // A separate holder's own offset is kept. An object at (3, 5) with height 2 and a holder at (0,
  // -0.5) puts the shadow at (3, 2.5).
  const Vec2 rest = holder == &myTileObject->GetNode() ? Vec2(0) : holder->LocalPosition();
  shadow.SetPosition(myTileObject->GetPosition() + rest - Vec2(0, myTileObject->positionHeight));
}

}  // namespace grubbin
