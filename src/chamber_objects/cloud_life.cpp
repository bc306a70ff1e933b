/*
 * Carries a cloud through its stages a frame at a time. Begin resets the state and picks the
 * picture, and each Step moves the progress of the present stage on and works out opacity and size
 * from it. Begin picks from spritesList, which Validate requires to be filled.
 */
#include "chamber_objects/cloud_life.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"

namespace grubbin {

void CloudLife::Describe(Fields& fields) {
  fields("spritesList", spritesList);
  fields("appearTime", appearTime);
  fields("showTime", showTime);
  fields("disappearTime", disappearTime);
  fields("minAlpha", minAlpha);
  fields("maxAlpha", maxAlpha);
  fields("minScale", minScale);
  fields("maxScale", maxScale);
  fields("disappearScale", disappearScale);
  fields("idleSpeedAnimation", idleSpeedAnimation);
  fields("idleAnmplitudeAnimation", idleAnmplitudeAnimation);
  fields("minAngleSpeed", minAngleSpeed);
  fields("maxAngleSpeed", maxAngleSpeed);
  fields("cloudColor", cloudColor);
}

void CloudLife::Validate() const {
  if (spritesList.empty()) throw std::runtime_error("a cloud needs a picture in spritesList");
}

const Sprite& CloudLife::Begin() {
  stage_ = Stage::Appear;
  progressStage_ = timer_ = alpha_ = 0;
  postponeResetTimer_ = false;
  startAngle_ = Random::Range(0.0f, 360.0f);
  angleSpeed_ = Random::Range(minAngleSpeed, maxAngleSpeed);
  if (Random::Chance(50)) angleSpeed_ = -angleSpeed_;
  return Random::Pick(spritesList);
}

bool CloudLife::Step() {
  timer_ += kFrameTime;
  if (stage_ == Stage::Idle) {
    // The request is used up here. One made while the cloud still appears gains nothing, as the
    // idle progress is 0 at its first step anyway.
    if (std::exchange(postponeResetTimer_, false)) progressStage_ = 0;
    AdvanceStage(showTime, Stage::Disappear);
    return true;
  }

  if (stage_ == Stage::Appear) {
    const float progress = AdvanceStage(appearTime, Stage::Idle);
    alpha_ = Lerp(minAlpha, maxAlpha, progress);
    // The sine makes the growth quick at first and slow at the end: half way through, with the
    // default scales, it is 0.8 + 0.5 * 0.71, or about 1.15.
    scale_ = Lerp(minScale, maxScale, std::sin(progress * kPi / 2));
  } else if (stage_ == Stage::Disappear) {
    const float progress = AdvanceStage(disappearTime, Stage::Ended);
    alpha_ = maxAlpha * (1 - progress);
    scale_ = Lerp(maxScale, disappearScale, progress);
  }
  return false;
}

float CloudLife::AdvanceStage(float time, Stage next) {
  progressStage_ = StepProgress(progressStage_, time);
  if (progressStage_ < 1) return progressStage_;
  stage_ = next;
  // The caller gets the finished progress, and so sets the end values of the old stage, while the
  // field is back at 0 for the next one.
  return std::exchange(progressStage_, 0);
}

Vec2 CloudLife::Scale() const {
  // Width and height change in opposite ways: at the default amplitude the extremes are 1.08 by
  // 0.92 and 0.92 by 1.08, before scale_ is applied.
  const float wobble = idleAnmplitudeAnimation * std::sin(timer_ * idleSpeedAnimation);
  return Vec2(1 + wobble, 1 - wobble) * scale_;
}

}  // namespace grubbin
