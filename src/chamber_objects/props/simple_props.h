#pragma once

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

class TileObject_Bonfire : public TileObject {
 public:
  void OnAwakeAndRegisterDelegates() override;
};

/// Fills one of the cells that a large object covers.
class TileObject_ArtificialBlocker : public TileObject {};

/// Has a hand point at it once the hero has a poop, until one is sent at it.
class TileObject_EnviromentTutorial : public TileObject_Enviroment {
 public:
  void Describe(Fields& fields) override;
  void OnEnviromentAwake() override;

  Ref<Node> meshTutorial;

 private:
  void UpdateTutorialMesh();

  float cooldownTimer_ = 0;
  bool understood_ = false;
};

}  // namespace grubbin
