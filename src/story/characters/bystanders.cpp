/*
 * Runs background figures through small state machines: talkers that idle and speak when tapped,
 * and fireflies that alternate between hovering and drifting. Handlers registered at wake-up set
 * everything going. A firefly stores its origin before it enters its first state, because later
 * flights are checked against that point. Fly_Enter picks the goal, Fly_Update moves towards it
 * and falls back to Idle, and the idle timer starts the next flight.
 */
#include "story/characters/bystanders.h"

#include "core/animation_framework.h"
#include "core/globals.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr Vec2 kFireflyVariety{0.8f, 1.2f};
constexpr int kShortestHover = 2;
constexpr int kLongestHover = 4;
constexpr float kLandingScatter = 0.6f;

}  // namespace

void SimpleTalker::OnAwakeAndRegisterDelegates() {
  Initialize();
  StartEvent().Add(this, [this] { ChangeState(State::Idle); });
}

Sequence SimpleTalker::Talk_Enter() {
  Talk({"woundedworm_1"}, {});
  // What is awaited is the animation, not the conversation, so the length of the clip decides when
  // the figure returns to Idle.
  co_await PlayThrough("talk");
  ChangeState(State::Idle);
}

void Character_FartyGrubbinhouse::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, [this] { Loop("idle"); });
}

void Character_Fireflies::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("radius", radius);
  fields("speed", speed);
}

void Character_Fireflies::OnAwakeAndRegisterDelegates() {
  Initialize();
  onGenerated.Add(this, &Character_Fireflies::OnGeneratedFirefly);
  onUpdateVisibleOnly.Add(this, &Character_Fireflies::OnUpdateAnimation);
}

void Character_Fireflies::OnGeneratedFirefly() {
  originPosition_ = GetPosition();
  SetScale(Vec2(Globals::RandomFromTheRange(kFireflyVariety)));
  ChangeState(State::Idle);
}

void Character_Fireflies::Idle_Enter() {
  idleTimer_ = static_cast<float>(Random::Range(kShortestHover, kLongestHover + 1));
}

void Character_Fireflies::Idle_Update() {
  idleTimer_ -= kFrameTime;
  if (idleTimer_ < 0) ChangeState(State::Fly);
}

std::vector<Vec2> Character_Fireflies::OpenPlacesAround() const {
  std::vector<Vec2> places;
  const Vec2i here = World::GetTiledPosition(GetPosition());
  for (int y = -1; y <= 1; ++y) {
    // The offset (0, 0) is included, so the firefly's own tile may be picked as well. Places
    // without a tile are skipped.
    for (int x = -1; x <= 1; ++x) {
      const auto tile = World::GetTileAtTiledPosition(here + Vec2i(x, y));
      if (tile && !tile->IsBlocker()) places.push_back(tile->GetPosition());
    }
  }
  return places;
}

void Character_Fireflies::Fly_Enter() {
  startPosition_ = targetPosition_ = GetPosition();
  progress_ = 0;
  const std::vector<Vec2> places = OpenPlacesAround();
  if (places.empty()) {
    LogInfo("{:!<65} brak tilei wookol firefly !!!!!!! {}", "", Name());
    // Off its tile and the world's lists as well as out of use, or it would linger there unseen.
    DestroyTileObjectFromWorld();
    // Random::Pick below needs at least one place, so the empty list must not get that far.
    return;
  }
  const auto scatter = [] { return Random::Range(-kLandingScatter, kLandingScatter); };
  const Vec2 target = Random::Pick(places) + Vec2{scatter(), scatter()};
  // A goal too far from the origin is dropped, not redrawn: with a radius of 4, one at 4.3 leaves
  // targetPosition_ at the start, and the next goal is drawn after another hover. Measuring from
  // the origin keeps many short flights from adding up to a long one.
  if (Distance(target, originPosition_) <= radius) targetPosition_ = target;
}

void Character_Fireflies::Fly_Update() {
  progress_ = StepProgress(progress_, Distance(startPosition_, targetPosition_) / speed);
  // Only the position is eased; progress_ itself stays uneased for the test of arrival.
  SetPosition(Lerp(startPosition_, targetPosition_, Globals::EaseInOutSine(0, 1, progress_)));
  if (progress_ >= 1) ChangeState(State::Idle);
}

void Character_Fireflies::OnUpdateAnimation() {
  const auto animation = GetAnimationFramework();
  if (animation->IsPlaying()) return;
  animation->StopAnimations(0, true, true);
  animation->SetTimeScale(Globals::RandomFromTheRange(kFireflyVariety), true);
  animation->StartAnimation(Random::Chance(50) ? "animation1" : "animation2", false);
}

}  // namespace grubbin
