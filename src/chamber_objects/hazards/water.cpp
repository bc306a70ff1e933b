/*
 * Gives each water tile its tint, particles and speed, animates its surface, and lets the baskets
 * decide which waters are foul. Waters take a first look when they are generated; at scene start
 * each basket gathers the waters of its tag and sets them anew, and the wells with them. When a
 * basket is destroyed in play, its waters clear up gradually, and the wells follow once every
 * basket is dead. All changes of look go through TakeLook, which also has the tile work out its
 * speed again.
 */
#include "chamber_objects/hazards/water.h"

#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/fade_manager.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/cell_noise.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kWaitBeforeClearing = 2;
constexpr float kClearingTime = 0.6f;
constexpr float kSplashTime = 1.6f;
constexpr float kSplashSwell = 0.25f;
constexpr float kBreathSwell = 0.035f;
constexpr int kBreathingSpeeds = 4;

// With no current quest nothing counts as dirty, whatever the state of the dirty water quest.
bool IsWaterDirty() { return QuestManager::GetCurrentQuest() && !QuestManager::IsCompleted(QuestId::kDirtyWater); }

TileObject_SocksBasket::Waters WatersTagged(std::string_view tag) {
  auto waters = World::Instance()->GetTileObjectsWith<TileObject_Water>();
  std::erase_if(waters, [tag](const auto& water) { return water->waterTag != tag; });
  return waters;
}

}  // namespace

void TileObject_Water::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("type", type);
  fields("cleanColor", cleanColor);
  fields("pollutedColor", pollutedColor);
  fields("swampColor", swampColor);
  fields("cleanSpeedModificator", cleanSpeedModificator);
  fields("pollutedSpeedModificator", pollutedSpeedModificator);
  fields("swampSpeedModificator", swampSpeedModificator);
  fields("randomParticleColorClean", randomParticleColorClean);
  fields("randomParticleColorPolluted", randomParticleColorPolluted);
  fields("randomParticleColorSwamp", randomParticleColorSwamp);
  fields("waterTag", waterTag);
  fields("glints", glints);
}

void TileObject_Water::OnEnviromentAwake() {
  onGenerated.Add(this, &TileObject_Water::OnGeneratedDelegate);
  onUpdateVisibleOnly.Add(this, &TileObject_Water::Ripple);
  onStandOnGameplay.Add(this, &TileObject_Water::Splash);
  if (const Ref<Node> mesh = GetNode().Find("Mesh")) {
    // The colours are noted before the first tint, because Tint multiplies by them. Read again
    // later, they would darken with each change: a shade of 0.5 under a tint of 0.8 gives 0.4, and
    // a second round would give 0.32.
    for (const Ref<Renderer>& layer : mesh->GetComponentsInChildren<Renderer>())
      layers_.emplace_back(layer, layer->color);
  }
}

StoredKeys TileObject_Water::GetSerializedDictionary(Ref<Tile> tile) {
  // Of what this class adds, the tag and the type are stored but not the look, which is worked out
  // afresh from the quest and the baskets.
  StoredKeys keys = TileObject_Enviroment::GetSerializedDictionary(tile);
  keys.Write("waterTag", waterTag);
  keys.Write("type", type);
  return keys;
}

void TileObject_Water::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject_Enviroment::DeserializeFromDictionary(data);
  data.Read("waterTag", waterTag);
  data.Read("type", type);
}

void TileObject_Water::OnGeneratedDelegate() {
  const Ref<SpriteRenderer> glint = GetNode().Find<SpriteRenderer>("Glint");
  if (glint && !glints.empty()) glint->sprite = CellNoise(World::GetTiledPosition(GetPosition())).Pick(glints);
  // The swamp is tested first, so a swamp keeps its look even while the water quest is open.
  // Without a current quest it starts out clean like the rest.
  if (type == Type::Swamp && QuestManager::GetCurrentQuest()) {
    SetSwamp();
  } else if (IsWaterDirty()) {
    SetPolluted();
  } else {
    SetClean(true);
  }
}

void TileObject_Water::TakeLook(Color tint, float speed, Color particleColor) {
  // A clearing still under way would go on writing its own tint over the new look, so it is
  // stopped first.
  clearingUp_.Stop();
  Tint(tint);
  speedModificator = speed;
  randomParticleColor = particleColor;
  // The tile has to be told, or it would keep the speed it worked out from the old modifier.
  if (tileParent) tileParent->UpdateSpeedModificator();
}

void TileObject_Water::SetPolluted() {
  TakeLook(pollutedColor, pollutedSpeedModificator, randomParticleColorPolluted);
  StartRandomParticles();
}

void TileObject_Water::SetClean(bool immediately) {
  // For a gradual change the present tint is passed back in, so that speed and particles change
  // now and the colour waits for the sequence.
  TakeLook(immediately ? cleanColor : myColor, cleanSpeedModificator, randomParticleColorClean);
  // This must follow TakeLook, which stops whatever clearingUp_ holds.
  if (!immediately) clearingUp_ = Start(ClearUpSequence());
  StopRandomParticles();
}

Sequence TileObject_Water::ClearUpSequence() {
  co_await Seconds(kWaitBeforeClearing);
  // The starting tint is taken after the wait. The water is clean 2.6 seconds after the call: 2 of
  // waiting and 0.6 of blending.
  co_await Tween(kClearingTime, [this, from = myColor](float progress) { Tint(Lerp(from, cleanColor, progress)); });
  Tint(cleanColor);
}

void TileObject_Water::Tint(Color tint) {
  SetMyColor(tint);
  for (const auto& [layer, shade] : layers_) {
    if (layer) layer->color = tint * shade;
  }
}

void TileObject_Water::Ripple() {
  if (!tileParent) return;
  const bool heroIsIn = Player::Instance()->playerTileParent == tileParent;
  // The exchange stands first so that it runs on every update and also notes when the hero leaves.
  // Behind heroIsIn it would be skipped then, and his next entry would make no splash.
  if (!std::exchange(heroIsIn_, heroIsIn) && heroIsIn) Splash();

  standAnimationProgress_ = StepProgress(standAnimationProgress_, kSplashTime);
  // Four swells fade out over the splash. At a progress of 0.125 the first peaks at about 0.8,
  // which adds 0.2 to the scale; at 1 the term is 0, so resting water just breathes.
  const float splash =
      std::abs(std::sin(standAnimationProgress_ * 2 * kTwoPi)) * (1 - std::sin(standAnimationProgress_ * kPi / 2));
  // Tiles next to each other in a row or column differ in speed, so the pool does not pulse as
  // one: cell (2, 3) gets 5 % 4 + 1 = 2.
  const int breathingSpeed = (tileParent->globalX + tileParent->globalY) % kBreathingSpeeds + 1;
  // Raised by 1, the breath runs from 0 to 2, so it swells the tile by up to 0.07 and never
  // shrinks it below its own size.
  const float breath = std::sin(Time::Now() * breathingSpeed) + 1;
  SetScale(Vec2(1 + breath * kBreathSwell + splash * kSplashSwell));
}

void TileObject_Water::Splash() {
  // The animation restarts even during a fade; just the sound is held back.
  standAnimationProgress_ = 0;
  if (FadeManager::Instance()->IsFadeInProgress()) return;
  StopSound("water");
  PlaySound("water");
}

void TileObject_SocksBasket::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("myWaterTag", myWaterTag);
}

void TileObject_SocksBasket::OnEnviromentAwake() {
  // Not at its generation, when some waters have yet to take their own look.
  onSceneStart.Add(this, &TileObject_SocksBasket::OnSceneStart);
}

StoredKeys TileObject_SocksBasket::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject_Enviroment::GetSerializedDictionary(tile);
  keys.Write("myWaterTag", myWaterTag);
  return keys;
}

void TileObject_SocksBasket::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject_Enviroment::DeserializeFromDictionary(data);
  data.Read("myWaterTag", myWaterTag);
}

Sequence TileObject_SocksBasket::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  co_await TileObject::PlayDeadSequence(perpetrator, options);
  // A death replayed at generation comes before myWaters_ is filled, and OnSceneStart then cleans
  // the waters without delay.
  if (options.generated) co_return;
  SetWaterClean(myWaters_, false);
  // The check of the wells counts this basket too, so it has to wait until the base sequence is
  // through and the basket is dead.
  UpdateSourceOfWellWaters(false);
}

void TileObject_SocksBasket::OnSceneStart() {
  SetWatersList(WatersTagged(myWaterTag));
  UpdateSourceOfWellWaters(true);
  // A basket that was destroyed, or whose quest is done, has its waters set clean at once, with no
  // clearing to watch on entering.
  if (!dead && IsWaterDirty()) {
    SetWaterPolluted(myWaters_);
  } else {
    SetWaterClean(myWaters_, true);
  }
}

void TileObject_SocksBasket::SetWaterPolluted(const Waters& waters) {
  for (const Ref<TileObject_Water>& water : waters) water->SetPolluted();
}

void TileObject_SocksBasket::SetWaterClean(const Waters& waters, bool immediately) {
  for (const Ref<TileObject_Water>& water : waters) water->SetClean(immediately);
}

void TileObject_SocksBasket::UpdateSourceOfWellWaters(bool immediately) {
  const auto baskets = World::Instance()->GetTileObjectsWith<TileObject_SocksBasket>();
  const Waters wells = WatersTagged(TileObject_Water::kWellTag);
  // With two baskets, destroying the first leaves the wells polluted, and destroying the second
  // cleans them.
  if (std::ranges::all_of(baskets, &TileObject_SocksBasket::dead)) {
    SetWaterClean(wells, immediately);
  } else {
    SetWaterPolluted(wells);
  }
}

}  // namespace grubbin
