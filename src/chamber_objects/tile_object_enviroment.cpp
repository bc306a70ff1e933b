/*
 * Sets up scenery from its stored options and runs its two optional effects, small particles at
 * marked points and a large puff. Once the object is generated, its rotation and a stored death
 * are applied first, then the particles start. The particles loop in one long sequence, while the
 * puff is driven by a timer that counts down in the visible-only update and is set anew when a
 * puff has ended. Derived kinds add their own setup in OnEnviromentAwake, which runs after all of
 * this is registered.
 */
#include "chamber_objects/tile_object_enviroment.h"

#include "chamber_objects/helpers.h"
#include "core/globals.h"
#include "enemies/enemy_poopslug.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "interface/particles_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kAboveEverythingDepth = -10;
// Applies to either side on both axes, so a particle lands in a square a fifth of a tile wide
// around its point.
constexpr float kParticleScatter = 0.1f * World::tileSize;

constexpr Vec2 kTimeBetweenPuffs{5, 15};
constexpr float kRumbleTime = 1.5f;
constexpr float kRumbleAngle = 2.3f;
constexpr float kPuffSquash = 0.5f;
constexpr float kPuffTime = 3;
constexpr float kPuffRise = 3.5f;
constexpr float kPuffOpacity = 0.5f;
constexpr Vec2 kPuffGrowth{0.5f, 1.25f};

}  // namespace

void TileObject_Enviroment::Describe(Fields& fields) {
  TileObject::Describe(fields);
  fields("aboveEverything", aboveEverything);
  fields("rotationZ", rotationZ);
  fields("mountainFartParticleSpriteRenderer", mountainFartParticleSpriteRenderer);
  fields("mountainFartSprites", mountainFartSprites);
  fields("mountainFartColor", mountainFartColor);
  fields("randomParticleName", randomParticleName);
  fields("randomParticleColor", randomParticleColor);
  fields("randomParticleTimeIntervalRange", randomParticleTimeIntervalRange);
}

void TileObject_Enviroment::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &TileObject_Enviroment::SetOptionValues);
  onGenerated.Add(this, &TileObject_Enviroment::StartRandomParticles);
  // The timer and the puff use this renderer without a check, so they are hooked up only when it
  // is set.
  if (mountainFartParticleSpriteRenderer) {
    onUpdateVisibleOnly.Add(this, &TileObject_Enviroment::OnVisibleUnpdate);
    ResetMountainParticleTimer();
  }
  OnEnviromentAwake();
}

void TileObject_Enviroment::SetOptionValues() {
  SetRotation(static_cast<float>(rotationZ));
  if (dead) Kill(nullptr, kStoredDeath);
}

bool TileObject_Enviroment::CanHurtTileObject(Ref<TileObject> target) {
  return !target.As<Enemy_Poopslug>() && TileObject::CanHurtTileObject(target);
}

void TileObject_Enviroment::UpdateSortZ() {
  if (!aboveEverything) {
    TileObject::UpdateSortZ();
  } else if (!std::exchange(sortZOnce_, true)) {
    GetNode().SetDepth(kAboveEverythingDepth);
  }
}

StoredKeys TileObject_Enviroment::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject::GetSerializedDictionary(tile);
  keys.Write("aboveEverything", aboveEverything);
  keys.Write("rotationZ", rotationZ);
  keys.Write("color", myColor);
  keys.Write("scale", startScale);
  return keys;
}

void TileObject_Enviroment::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject::DeserializeFromDictionary(data);
  data.Read("aboveEverything", aboveEverything);
  data.Read("rotationZ", rotationZ);
  // A record without a colour resets the object to white, whereas a missing scale, rotation or
  // depth option leaves the present value.
  SetMyColor(data.ReadOr("color", kWhite));
  if (data.Read("scale", startScale)) SetStartScale(startScale);
}

void TileObject_Enviroment::StartRandomParticles() {
  if (randomParticlesStarted_ || randomParticleName.empty()) return;
  std::vector<Ref<Node>> points = LookForRandomParticlesPoints();
  if (points.empty()) return;
  // Set only once a name and a point are found, so a call that came too early can be repeated.
  randomParticlesStarted_ = true;
  randomParticles_ = Start(RandomParticlesSequence(std::move(points)));
}

// Counts up from 1 and stops at the first name not found: with points 1, 2 and 4, only the first
// two are used.
std::vector<Ref<Node>> TileObject_Enviroment::LookForRandomParticlesPoints() const {
  std::vector<Ref<Node>> points;
  while (const Ref<Node> point = GetHelperWith(fmt::format("RandomParticle{}", points.size() + 1)))
    points.push_back(point);
  return points;
}

// Owns its copy of the points, which must not be empty, because it outlives the call that started
// it. Off screen it emits nothing but keeps waiting its intervals, and it sees a death only after
// the current wait.
Sequence TileObject_Enviroment::RandomParticlesSequence(std::vector<Ref<Node>> points) {
  do {
    if (isVisibleOnScreen) {
      const Vec2 point = Random::Pick(points)->Position();
      const Vec2 scatter{Random::Range(-kParticleScatter, kParticleScatter),
                         Random::Range(-kParticleScatter, kParticleScatter)};
      ParticlesManager::Instance()->CreateParticleAt(randomParticleName, {point + scatter, 0}, randomParticleColor);
    }
    co_await Seconds(Globals::RandomFromTheRange(randomParticleTimeIntervalRange));
  } while (!dead);
}

void TileObject_Enviroment::ResetMountainParticleTimer() {
  mountainFartParticleSpriteRenderer->SetEnabled(false);
  // Drawn when the object awakes and after each puff, so the 5 to 15 seconds do not include the
  // puff itself.
  mountainParticlesTimer_ = Globals::RandomFromTheRange(kTimeBetweenPuffs);
}

void TileObject_Enviroment::OnVisibleUnpdate() {
  if (CountDown(mountainParticlesTimer_, GameDeltaTime())) Start(MountainParticleSequence());
}

Sequence TileObject_Enviroment::MountainParticleSequence() {
  Tremble(*this, kRumbleTime, kRumbleAngle);
  co_await Seconds(kRumbleTime);

  const Ref<SpriteRenderer> puff = mountainFartParticleSpriteRenderer;
  StartSquashing(kPuffSquash);
  PlaySound("fart");
  puff->sprite = Random::Pick(mountainFartSprites);
  puff->SetEnabled(true);
  for (float progress = 0; progress < 1;) {
    progress = StepProgress(progress, kPuffTime, GameDeltaTime());
    // The sine makes the rise quick at first and slow at the top. Halfway through, the puff is
    // about 2.47 up, at scale 0.875, half a turn round and at opacity 0.25.
    puff->GetNode().SetLocalPosition({0, kPuffRise * std::sin(progress * kPi / 2)});
    puff->GetNode().SetLocalScale(Lerp(kPuffGrowth.x, kPuffGrowth.y, progress));
    puff->GetNode().SetLocalRotation(Degrees(kTwoPi * progress));
    puff->color = mountainFartColor.WithAlpha(kPuffOpacity * (1 - progress));
    co_await NextFrame();
  }
  ResetMountainParticleTimer();
}

}  // namespace grubbin
