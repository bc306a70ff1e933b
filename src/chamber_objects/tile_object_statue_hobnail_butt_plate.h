#pragma once

#include "world/tile_object.h"

namespace grubbin {

/// A memorial with an inscription. It wears flowers once they have been delivered.
class TileObject_StatueHobnailButtPlate : public TileObject {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

  void UpdateFlowersSpriteRenderer();

  Ref<SpriteRenderer> flowersSpriteRenderer;
};

}  // namespace grubbin
