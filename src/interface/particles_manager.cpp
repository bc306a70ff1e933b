/*
 * Places pooled particles in the world and runs effects that go on creating them. The helpers for
 * colour, direction, radius and rectangle all end in the first CreateParticleAt, which takes an
 * element from the pool of that id and sets it up; they pass its empty result on when the id is
 * unknown. Lasting effects are sequences that create a particle and wait by turns. Sparks and
 * auras keep their handles in `particleSequencesDict`, where a name can be held by one effect at a
 * time, while dust rings run unnamed and end by themselves.
 */
#include "interface/particles_manager.h"

#include "chamber_objects/drop_items_settings.h"
#include "core/globals.h"
#include "engine/base/problems.h"
#include "engine/base/random.h"
#include "engine/resources/resources.h"
#include "interface/screen_effects.h"
#include "world/tile.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kSparkSound = "magicdust";
constexpr float kSparkSoundFadeTime = 12;
constexpr float kDustPerUnitOfRadius = 10;
constexpr float kDustDepth = 0.1f;
constexpr float kDustRingInterval = 0.1f;

Color SparkColorFor(Item::DropType type) {
  const auto settings = DropItemsSettings::Instance();
  switch (type) {
    case Item::DropType::Collectable: return settings->collectarbleItemSparksColor;
    case Item::DropType::Story: return settings->storyItemSparksColor;
    case Item::DropType::Gem: return settings->gemItemSparksColor;
    default: return kWhite;
  }
}

}  // namespace

void ParticlesManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  // Fills the pools that ids are looked up in, so a particle asked for before this is reported as
  // unknown.
  for (const auto& particle : Resources::LoadAll<BigParticle>("Elements/Particles"))
    worldElementsParticles_.AddType(particle, &GetNode());
}

Ref<BigParticle> ParticlesManager::CreateParticleAt(std::string_view id, Vec3 position, float delay, float lifeTime,
                                                    Ref<Node> transformParent) {
  const auto pool = worldElementsParticles_.GetPoolWithId(id);
  if (!pool) {
    ReportProblem("There is no particle {}", id);
    return {};
  }
  const auto particle = pool->GetElementToUse<BigParticle>();
  // The local transform is kept, so a new parent can shift the particle in the world; the position
  // has to be set after this.
  particle->GetNode().SetParent(transformParent ? transformParent : &GetNode(), Keep::LocalTransform);
  particle->SetParticlePosition(position);
  particle->SetParticleDelay(delay);
  if (lifeTime > 0) particle->SetParticleLifeTime(lifeTime);
  return particle;
}

Ref<BigParticle> ParticlesManager::CreateParticleAt(std::string_view id, Vec3 position, Color color, float delay,
                                                    Ref<Node> transformParent) {
  // The 0 leaves the particle its own life time. The colour comes after the whole set-up, and a
  // particle may still replace it in its first step, as BigParticle_Fart does.
  const auto particle = CreateParticleAt(id, position, delay, 0, transformParent);
  if (particle) particle->SetParticleColor(color);
  return particle;
}

Ref<BigParticle> ParticlesManager::CreateParticleWithDirection(std::string_view id, Vec3 position, Vec2 dir,
                                                               Color color, float delay, Ref<Node> transformParent) {
  const auto particle = CreateParticleAt(id, position, color, delay, transformParent);
  if (particle) particle->SetParticleDirection(dir);
  return particle;
}

Ref<BigParticle> ParticlesManager::CreateParticleInTheRadius(std::string_view id, Vec3 position, Vec2 radiusRange,
                                                             Color color, float delay) {
  const Vec2 direction = RandomDirection();
  // `radiusRange` is a span of distances, not a size: {0.5, 1} leaves the inner 0.5 around the
  // position free.
  return CreateParticleAt(id, position + Vec3(direction * Globals::RandomFromTheRange(radiusRange), 0), color, delay);
}

Ref<BigParticle> ParticlesManager::CreateParticleInTheRect(std::string_view id, Vec3 position, Vec2 offsetRange,
                                                           Color color, float delay) {
  // `offsetRange` holds half sizes: {1, 0.5} covers a rectangle 2 wide and 1 high, centred on the
  // position.
  const Vec3 offset{Random::Range(-offsetRange.x, offsetRange.x), Random::Range(-offsetRange.y, offsetRange.y), 0};
  return CreateParticleAt(id, position + offset, color, delay);
}

void ParticlesManager::CreateParticlesEllipse(Vec2 pos, float radius, Color color) {
  // Rounded up, so a small radius still gets a try: radius 1.25 gives 13. These are tries and not
  // particles, since points without a tile or on a blocker are dropped without a replacement.
  const auto tries = static_cast<int>(std::ceil(kDustPerUnitOfRadius * radius));
  for (int i = 0; i < tries; ++i) {
    const Vec2 offset = RandomDirection() * Vec2(1, Globals::kEllipseFlattening) * radius;
    const auto tile = World::GetTileAtPosition(pos + offset);
    if (!tile || tile->IsBlocker()) continue;
    // The random delay spreads the dust of one ring over the time until the next ring starts, so
    // that it does not appear all at once.
    CreateParticleAt("Particles/DustBig", {pos + offset, Tile::CalculateZ(offset.x, offset.y, kDustDepth)}, color,
                     Random::Range(0.0f, kDustRingInterval));
  }
}

void ParticlesManager::StartRadiusDustParticles(Vec2 pos, float radius, Color color) {
  Start(RadiusDustSequence(pos, radius, color));
}

Sequence ParticlesManager::RadiusDustSequence(Vec2 pos, float radius, Color color) {
  // Dividing by the rings left makes the outlines grow faster and faster: a radius of three tiles
  // gives rings of 1, 1.5 and 3 tiles. A radius below one tile rounds down to no rings and makes
  // no dust.
  for (auto ringsLeft = static_cast<int>(radius / World::tileSize); ringsLeft > 0; --ringsLeft) {
    CreateParticlesEllipse(pos, radius / static_cast<float>(ringsLeft), color);
    co_await Seconds(kDustRingInterval);
  }
}

bool ParticlesManager::IsNameFree(std::string_view operation, std::string_view sequenceName) const {
  // A name stays taken even after its sequence has run out, until it is removed from the map.
  if (!particleSequencesDict.Contains(sequenceName)) return true;
  LogInfo("{} with the name: {} already exists! - creation stopped", operation, sequenceName);
  return false;
}

void ParticlesManager::CreateParticleSequenceSparks(std::string_view sequenceName, bool withVolumeFadingOut,
                                                    Ref<Node> followed, Ref<TileObject> parentTileObject,
                                                    Vec2 radiusRange, Vec2 intervalRange, std::vector<Color> colors) {
  if (!IsNameFree("CreateParticleSequenceSparks", sequenceName)) return;
  const SequenceHandle sparks = Start(
      SparksSequence(withVolumeFadingOut, followed, parentTileObject, radiusRange, intervalRange, std::move(colors)));
  particleSequencesDict[sequenceName] = sparks;
}

void ParticlesManager::CreateParticleSequenceSparks(std::string_view sequenceName, bool withVolumeFadingOut,
                                                    Ref<Node> followed, Ref<TileObject> parentTileObject,
                                                    Vec2 radiusRange, Vec2 intervalRange, Item::DropType colorForDrop) {
  CreateParticleSequenceSparks(sequenceName, withVolumeFadingOut, followed, parentTileObject, radiusRange,
                               intervalRange, std::vector{SparkColorFor(colorForDrop)});
}

Sequence ParticlesManager::SparksSequence(bool withVolumeFadingOut, Ref<Node> followed,
                                          Ref<TileObject> parentTileObject, Vec2 radiusRange, Vec2 intervalRange,
                                          std::vector<Color> colors) {
  if (parentTileObject) parentTileObject->PlaySound(kSparkSound, true);
  // Ends by itself once the followed node is gone, which is checked after each wait. The position
  // is read afresh each round, so the sparkles go along with a moving node. `colors` needs at
  // least one entry to pick from.
  for (float elapsed = 0; followed;) {
    CreateParticleInTheRadius("Particles/Sparkle", followed->Position3(), radiusRange, Random::Pick(colors));
    const float interval = Globals::RandomFromTheRange(intervalRange);
    co_await Seconds(interval);
    elapsed += interval;
    // The tile object may have vanished during the wait, so it is tested again. The volume falls
    // in a straight line: 0.75 after 3 seconds, 0 from 12 seconds on, while the sparkles continue.
    if (withVolumeFadingOut && parentTileObject)
      parentTileObject->SetSoundVolumePostMultiplier(kSparkSound, Clamp01(1 - elapsed / kSparkSoundFadeTime));
  }
}

void ParticlesManager::CreateParticleSequenceAura(std::string_view sequenceName, std::string_view id,
                                                  Ref<Node> followed, Vec2 radiusRange, Vec2 intervalRange, Color color,
                                                  float offsetY) {
  if (!IsNameFree("CreateParticleSequenceAura", sequenceName)) return;
  const Vec3 position = followed->Position3() + Vec3(0, offsetY, 0);
  // The id is copied into a string because the sequence outlives this call, and a view could then
  // point at text that is gone.
  const SequenceHandle aura = Start(AuraSequence(std::string(id), position, radiusRange, intervalRange, color));
  particleSequencesDict[sequenceName] = aura;
}

Sequence ParticlesManager::AuraSequence(std::string id, Vec3 position, Vec2 radiusRange, Vec2 intervalRange,
                                        Color color) {
  // Nothing inside ends this loop, not even the loss of the node it was started for; it runs until
  // its handle is stopped.
  while (true) {
    CreateParticleInTheRadius(id, position, radiusRange, color);
    co_await Seconds(Globals::RandomFromTheRange(intervalRange));
  }
}

// Ends the creation of new particles; those already out finish their own lives. The spark sound is
// stopped on the given object whichever kind of effect the name belongs to.
void ParticlesManager::StopParticleSequence(Ref<TileObject> parentTileObject, std::string_view sequenceName, bool) {
  if (parentTileObject) parentTileObject->StopSound(kSparkSound);
  // Stopped before the removal, which drops the handle kept here.
  particleSequencesDict.Get(sequenceName).Stop();
  particleSequencesDict.Remove(sequenceName);
}

}  // namespace grubbin
