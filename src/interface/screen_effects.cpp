/*
 * Creates interface sparks through the particles manager and springs cards into view. A SparkList
 * remembers the sparks it is given so that FinishAll can end them early. FrameSequence feeds that
 * same list for as long as it runs, so it has to be stopped before FinishAll, or new sparks would
 * follow.
 */
#include "interface/screen_effects.h"

#include "engine/base/random.h"
#include "interface/ingame_interface.h"
#include "interface/particles_manager.h"

namespace grubbin {
namespace {

constexpr std::string_view kSpark = "Particles/SparkleInterface";
/// A little more than a quarter turn of the sine, so a card overshoots and settles.
constexpr float kGrowInAngle = 0.56f * kPi;
constexpr float kShortestTwinkleGap = 0.12f;
constexpr float kLongestTwinkleGap = 0.28f;

}  // namespace

Ref<BigParticle> SparkAt(Vec2 position) { return SparkInRect(position, Vec2(0)); }

Ref<BigParticle> SparkAround(Vec2 position, float radius) {
  const auto particles = ParticlesManager::DoesInstanceExist();
  if (!particles) return {};
  return particles->CreateParticleInTheRadius(kSpark, {position, 0}, {0, radius},
                                              IngameInterface::RandomParticleColor());
}

Ref<BigParticle> SparkInRect(Vec2 position, Vec2 halfSize) {
  const auto particles = ParticlesManager::DoesInstanceExist();
  if (!particles) return {};
  return particles->CreateParticleInTheRect(kSpark, {position, 0}, halfSize, IngameInterface::RandomParticleColor());
}

// The card is activated during the call itself; only the scaling waits for the returned sequence.
// The scale peaks at 1 after about 0.89 of the time and ends at about 0.98.
Sequence GrowInSequence(Ref<Node> card, float time) {
  card->SetActive(true);
  return Tween(time, [card](float progress) { card->SetLocalScale(std::sin(progress * kGrowInAngle)); });
}

void SparkList::Add(Ref<BigParticle> spark) {
  // Dropping finished sparks on each call keeps the list short while FrameSequence goes on adding.
  std::erase_if(sparks_, [](const auto& old) { return !old || !old->inUse; });
  if (spark) sparks_.push_back(spark);
}

void SparkList::FinishAll() {
  for (const auto& spark : std::exchange(sparks_, {})) {
    if (spark && spark->inUse) spark->ImmediatelyFinish();
  }
}

Sequence SparkList::FrameSequence(Rect frame, float jitter) {
  const Vec2 half = frame.Size() / 2.0f;
  while (true) {
    // The first pass covers the two positive sides and the second the two negative ones. For a 4
    // by 2 frame the first centres are 2 along x and 1 along y.
    for (const float side : {1.0f, -1.0f}) {
      Add(SparkInRect(frame.Centre() + Vec2(side * half.x, 0), {jitter, half.y}));
      Add(SparkInRect(frame.Centre() + Vec2(0, side * half.y), {half.x, jitter}));
    }
    co_await Seconds(Random::Range(kShortestTwinkleGap, kLongestTwinkleGap));
  }
}

}  // namespace grubbin
