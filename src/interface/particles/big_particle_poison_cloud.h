#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "interface/big_particle.h"

namespace grubbin {

class Tile;

/// A cloud that swells up over one tile, poisons whoever stands there for a while, and puffs out.
class BigParticle_PoisonCloud : public BigParticle {
 public:
  enum class Stage { Appear, Idle, Disappear, Ended };

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void SetParticlePosition(Vec3 position) override { GetNode().SetPosition3(position); }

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
  float minAngleSpeed = 0.5f;
  float maxAngleSpeed = 1;
  Color cloudColor;

  Stage stage = Stage::Ended;

 private:
  void OnUse() override;
  void Step() override;
  /// Gives the progress through the present stage, and goes on to `next` once that is 1.
  float AdvanceStage(float time, Stage next);
  void Poison() const;

  float angleSpeed_ = 0;
  float scale_ = 1;
  float progressStage_ = 0;
  Ref<Tile> myTile_;
};

}  // namespace grubbin
