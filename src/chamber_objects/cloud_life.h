#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace grubbin {

class Fields;

/// The course of a poison cloud, as a tile object or as a particle: it swells up, hangs for a while and puffs out,
/// wobbling and turning all the time. Its owner draws it, and does the poisoning.
class CloudLife {
 public:
  enum class Stage { Appear, Idle, Disappear, Ended };

  void Describe(Fields& fields);
  /// Throws when it has no picture.
  void Validate() const;

  /// Starts anew, and gives the picture to show.
  const Sprite& Begin();
  /// One frame of engine time. Tells whether the cloud was poisonous in it.
  bool Step();
  /// Its idle stage starts over at its next step in that stage.
  void Prolong() { postponeResetTimer_ = true; }

  bool HasEnded() const { return stage_ == Stage::Ended; }
  Color Tint() const { return cloudColor.WithAlpha(alpha_); }
  Vec2 Scale() const;
  /// In degrees.
  float Angle() const { return startAngle_ + angleSpeed_ * timer_; }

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
  Color cloudColor;

 private:
  /// Gives the progress through the present stage, and goes on to `next` once that is 1.
  float AdvanceStage(float time, Stage next);

  Stage stage_ = Stage::Ended;
  float progressStage_ = 0;
  float timer_ = 0;
  float alpha_ = 0;
  float scale_ = 1;
  float startAngle_ = 0;
  float angleSpeed_ = 0;
  bool postponeResetTimer_ = false;
};

}  // namespace grubbin
