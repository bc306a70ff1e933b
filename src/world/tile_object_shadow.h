#pragma once

#include "engine/scene/component.h"

namespace grubbin {

class SpriteRenderer;
class TileObject;

/// Keeps a shadow on the ground while its object rises. The shadow's sprite is the child of a node that is placed
/// under the object; both are found from this component's node unless they are authored.
class TileObjectShadow : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  Ref<TileObject> myTileObject;
  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace grubbin
