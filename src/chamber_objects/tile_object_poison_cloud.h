#pragma once

#include <vector>

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// A short-lived cloud on one tile, which poisons whoever stands in it. No pause stops it.
class TileObject_PoisonCloud : public TileObject_Enviroment {
 public:
  enum class Stage { Appear, Idle, Disappear, Ended };

  /// Makes a cloud on that cell, or prolongs the one that is there. The delay runs on the maker.
  static void CreateCloudAt(int x, int y, Ref<TileObject> parentTileObject, float delay = 0);

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnEnviromentAwake() override;

  void ResetTimer() { postponeResetTimer_ = true; }
  void ResetParameters(Ref<TileObject> parentTileObject);
  void SetAlpha(float alpha);
  /// Its maker never is.
  bool CanBePoisoned(Ref<TileObject> tileObject) const;
  Stage GetStage() const { return stage_; }

  std::vector<Sprite> spritesList;
  float appearTime = 1;
  float showTime = 3;
  float disappearTime = 0.4f;
  float minAlpha = 0;
  float maxAlpha = 0.6f;
  float minScale = 0.8f;
  float maxScale = 1.3f;
  float disappearScale = 1.5f;
  float idleSpeedAnimation = 5;
  float idleAnmplitudeAnimation = 0.08f;
  /// In degrees a second.
  float minAngleSpeed = 0.5f;
  float maxAngleSpeed = 1;
  float radius = 1;
  Color cloudColor;

 private:
  void OnGenerateCloud();
  void OnUpdate();
  void StepStage();
  void EnterStage(Stage stage);
  void PoisonLogic();

  Stage stage_ = Stage::Appear;
  float progressStage_ = 0;
  float timer_ = 0;
  float scale_ = 1;
  float angle_ = 0;
  float angleSpeed_ = 0;
  int framesCounter_ = 0;
  bool postponeResetTimer_ = false;
  Ref<TileObject> myParentTileObject_;
};

}  // namespace grubbin
