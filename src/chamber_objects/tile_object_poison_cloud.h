#pragma once

#include "chamber_objects/cloud_life.h"
#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// A short-lived cloud on one tile, which poisons whoever stands in it. No pause stops it.
class TileObject_PoisonCloud : public TileObject_Enviroment {
 public:
  /// Makes a cloud on that cell, or prolongs the one that is there. The delay runs on the maker.
  static void CreateCloudAt(int x, int y, Ref<TileObject> parentTileObject, float delay = 0);

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnEnviromentAwake() override;

  void ResetTimer() { life.Prolong(); }
  void ResetParameters(Ref<TileObject> parentTileObject) { myParentTileObject_ = parentTileObject; }
  /// Its maker never is.
  bool CanBePoisoned(Ref<TileObject> tileObject) const;

  CloudLife life;
  float radius = 1;

 private:
  void OnGenerateCloud();
  void OnUpdate();
  void PoisonLogic();

  int framesCounter_ = 0;
  Ref<TileObject> myParentTileObject_;
};

}  // namespace grubbin
