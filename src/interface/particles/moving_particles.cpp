/*
 * Moves particles that spin, drift, fly along an arc or bob, driven by a `progress_` that starts
 * at 0 in OnUse and ends the motion at 1. Types built on SpinningParticle run its OnUse before
 * drawing their own values, because it picks the direction and scale they use, and call Advance in
 * each moving step. Dust, shards and waves end with StopUse, while a gut just stops moving and
 * stays in use.
 */
#include "interface/particles/moving_particles.h"

#include "chamber_objects/drop_items_settings.h"
#include "core/globals.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/screen_effects.h"
#include "world/tile.h"

namespace grubbin {
namespace {

using Globals::RandomFromTheRange;

constexpr float kBehindHero = 0.1f;
constexpr int kLyingOrder = -1;
constexpr float kWaveBob = 0.03f;
constexpr float kWaveBobSpeed = 4;

// Ranges may be written either way round, so the load checks test the lower end: {2, 0.5} is
// judged by 0.5.
float Smallest(Vec2 range) { return std::min(range.x, range.y); }

}  // namespace

void SpinningParticle::Describe(Fields& fields) {
  BigParticle::Describe(fields);
  fields("sizeRange", sizeRange);
  fields("angleSpeedRange", angleSpeedRange);
}

void SpinningParticle::OnUse() {
  progress_ = 0;
  angleSpeed_ = RandomFromTheRange(angleSpeedRange);
  scale_ = RandomFromTheRange(sizeRange);
  direction = RandomDirection();
  GetNode().SetLocalRotation(RandomAngle());
  GetNode().SetLocalScale(scale_);
}

// The duration is handed in anew at each step, so a `lifeTime` changed after OnUse still counts
// for dust and shards.
void SpinningParticle::Advance(float duration) {
  progress_ = StepProgress(progress_, duration);
  Turn(angleSpeed_ * kFrameTime);
}

void BigParticle_Dust::Describe(Fields& fields) {
  SpinningParticle::Describe(fields);
  fields("spritesList", spritesList);
  fields("lifetimeRange", lifetimeRange);
  fields("speedRange", speedRange);
  fields("maxAlpha", maxAlpha);
}

void BigParticle_Dust::OnLoaded(std::string_view contentPath) {
  SpinningParticle::OnLoaded(contentPath);
  RequirePictures(spritesList);
  RequirePositive(Smallest(lifetimeRange), "lifetimeRange");
}

void BigParticle_Dust::OnUse() {
  SpinningParticle::OnUse();
  spriteRenderer->sprite = Random::Pick(spritesList);
  lifeTime = RandomFromTheRange(lifetimeRange);
  speed_ = RandomFromTheRange(speedRange);
}

void BigParticle_Dust::Step() {
  Advance(lifeTime);
  // Normalized, so that only `speed_` sets the pace, whatever the length of `direction`.
  Move(Normalized(direction) * speed_ * kFrameTime);
  // Follows the hero's depth frame by frame; without a hero the last depth stays.
  if (const auto hero = Player::DoesInstanceExist()) GetNode().SetDepth(hero->GetNode().Depth() + kBehindHero);
  SetAlpha(maxAlpha * (1 - progress_));
  if (progress_ >= 1) StopUse();
}

void BigParticle_Fart::Describe(Fields& fields) {
  BigParticle_Dust::Describe(fields);
  fields("fartColor", fartColor);
}

void BigParticle_Fart::Step() {
  // `progress_` is 0 only until the first Advance, so this runs once, after the creator has set
  // its colour, and replaces it. It has to come before the dust step, which moves the progress on
  // and sets the alpha.
  if (progress_ == 0) SetParticleColor(fartColor);
  BigParticle_Dust::Step();
}

void BigParticle_Denominator::Describe(Fields& fields) {
  SpinningParticle::Describe(fields);
  fields("speedRange", speedRange);
  fields("lifeTimeRange", lifeTimeRange);
}

void BigParticle_Denominator::OnLoaded(std::string_view contentPath) {
  SpinningParticle::OnLoaded(contentPath);
  RequirePositive(Smallest(lifeTimeRange), "lifeTimeRange");
}

void BigParticle_Denominator::OnUse() {
  SpinningParticle::OnUse();
  lifeTime = RandomFromTheRange(lifeTimeRange);
  // Fixed here for the whole flight; a direction set after OnUse no longer turns the shard.
  velocity_ = direction * RandomFromTheRange(speedRange);
  // Unseen during its delay.
  GetNode().SetLocalScale(0);
}

void BigParticle_Denominator::Step() {
  Advance(lifeTime);
  GetNode().SetLocalScale(scale_ * (1 - progress_));
  Move(velocity_ * kFrameTime);
  if (progress_ >= 1) StopUse();
}

void BigParticle_Gut::Describe(Fields& fields) {
  SpinningParticle::Describe(fields);
  fields("spritesList", spritesList);
  fields("radiusRange", radiusRange);
}

void BigParticle_Gut::OnLoaded(std::string_view contentPath) {
  SpinningParticle::OnLoaded(contentPath);
  RequirePictures(spritesList);
  RequirePositive(Smallest(radiusRange), "radiusRange");
}

void BigParticle_Gut::OnUse() {
  SpinningParticle::OnUse();
  spriteRenderer->sprite = Random::Pick(spritesList);
  radius_ = RandomFromTheRange(radiusRange);
}

void BigParticle_Gut::SetParticlePosition(Vec3 position) {
  SpinningParticle::SetParticlePosition(position);
  // Both lines read the node's position, so the base call has to place it first. The target also
  // needs the direction and radius that OnUse has drawn.
  start_ = GetNode().Position();
  SetRadius(radius_);
}

// Meant for the time before the flight: the target is measured from where the node is now, while
// `start_` stays as it was.
void BigParticle_Gut::SetRadius(float radius) {
  radius_ = radius;
  target_ = GetNode().Position() + direction * radius;
}

void BigParticle_Gut::Step() {
  if (progress_ >= 1) return;
  const auto arc = DropItemsSettings::Instance();
  // The flight time grows with the distance, so near and far guts fly at the same average pace:
  // radius 3 at `globalTempo` 6 takes 0.5 seconds.
  Advance(radius_ / arc->globalTempo);
  const float way = arc->curveYTempo.Evaluate(progress_);
  // The height is read at `way`, the share of the distance covered, and not at `progress_`, so the
  // arc keeps its shape however the tempo curve speeds up or slows down.
  GetNode().SetPosition(Lerp(start_, target_, way) + Vec2(0, arc->curveYOffset.Evaluate(way)));
  if (progress_ >= 1) spriteRenderer->sortingOrder = kLyingOrder;
}

void BigParticle_Wave::Describe(Fields& fields) {
  BigParticle::Describe(fields);
  fields("swimDistance", swimDistance);
}

void BigParticle_Wave::OnLoaded(std::string_view contentPath) {
  BigParticle::OnLoaded(contentPath);
  RequirePositive(lifeTime, "lifeTime");
}

void BigParticle_Wave::OnUse() {
  progress_ = 0;
  SetAlpha(0);
}

void BigParticle_Wave::SetParticlePosition(Vec3 position) {
  GetNode().SetPosition3({position.x, position.y, Tile::CalculateZ(position.x, position.y)});
  // Only the path takes `offset`; the depth above is reckoned from the position as given.
  start_ = Vec2(position) + offset;
}

void BigParticle_Wave::Step() {
  progress_ = StepProgress(progress_, lifeTime);
  // Worked out from `start_` each time, so no error adds up. With `swimDistance` 1 the wave is 0.5
  // to the left and about 0.027 up at half time, and ends 1 to the left and about 0.023 below its
  // start.
  GetNode().SetPosition(start_ + Vec2(-swimDistance * progress_, kWaveBob * std::sin(kWaveBobSpeed * progress_)));
  // Half a sine wave: unseen at both ends, full at half time.
  SetAlpha(std::sin(kPi * progress_));
  if (progress_ >= 1) StopUse();
}

}  // namespace grubbin
