/*
 * Flies pooled bullets from launch to burst. Both StartBulletWith forms go through Launch, which
 * resets the flight and enters the bullet in the bulletsActive list; Update then moves it a step
 * at a time, testing the next point before going there. A flight ends in OnHitNothing, directly or
 * by way of OnHitGameplayTarget, and so in FinishBullet, which takes the bullet off the list and
 * ends its use. The two stored actions are moved out before they are called, so each runs at most
 * once per launch.
 */
#include "enemies/bullet.h"

#include "core/area_query.h"
#include "core/pool.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/particles_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// The area query is the costly test, so each bullet runs it on one frame in so many.
constexpr int kFramesPerAreaTest = 3;
constexpr int kCounterSpread = 100;
constexpr Vec2i kBurstCount{3, 5};

Vec2 Turned(Vec2 direction, float degrees) {
  // Without a turn the vector comes back as it was, length included. Otherwise it is rebuilt from
  // its angle alone and its old length is lost.
  return degrees == 0 ? direction : DirectionOf(AngleOf(direction) + Radians(degrees));
}

Ref<Tile> OpenTileAt(Vec2 point) {
  const Ref<Tile> tile = World::GetTileAtPosition(point);
  return tile && !tile->IsBlocker() ? tile : nullptr;
}

}  // namespace

Ref<Pool> Bullet::CreatePool(Ref<Bullet> bulletTemplate) {
  return bulletTemplate ? Pool::CreatePool(bulletTemplate, World::Instance()->bulletTransform) : nullptr;
}

void Bullet::Describe(Fields& fields) {
  PoolElementBehaviour::Describe(fields);
  fields("poopBullet", poopBullet);
  fields("autoAim", autoAim);
  fields("aimPower", aimPower);
  fields("canHitPlayer", canHitPlayer);
  fields("canHitPoops", canHitPoops);
  fields("canHitEnemies", canHitEnemies);
  fields("multiplyDelattimeOnGameplayPause", multiplyDelattimeOnGameplayPause);
  fields("angleAutoOrientation", angleAutoOrientation);
  fields("speed", speed);
  fields("ofsetTargetY", ofsetTargetY);
  fields("hurtRange", hurtRange);
  fields("maxDistance", maxDistance);
  fields("particlesColor", particlesColor);
  fields("spriteRenderer", spriteRenderer);
  fields("meshSceneObject", meshSceneObject);
}

void Bullet::OnLoaded(std::string_view contentPath) {
  PoolElementBehaviour::OnLoaded(contentPath);
  if (speed <= 0) throw std::invalid_argument("a bullet needs a speed, or it never ends");
}

void Bullet::OnCreated() {
  PoolElementBehaviour::OnCreated();
  // A random start spreads the area tests of bullets fired together over different frames. A
  // counter that starts at 7 reaches 9, a multiple of 3, on its second test.
  framesCounter = Random::Range(0, kCounterSpread);
}

// A bullet destroyed in flight never reaches FinishBullet and would stay in the shared list.
void Bullet::OnDestroyed() { RemoveFirst(*bulletsActive, Ref(this)); }

void Bullet::StartBulletWith(Ref<TileObject> parent, Vec2 startPos, Vec2 startDirection, HitAction targetAchieved,
                             float maxDist, FinishedAction finished, float angleOffset) {
  Launch(parent, startPos, std::move(targetAchieved), maxDist, std::move(finished));
  // A reused bullet may still hold the target of its last flight, and HomeIn and TestHit would go
  // by it.
  gameplayTarget2.reset();
  direction = Turned(startDirection, angleOffset);
  targetPosition = startPosition + Vec2(0, ofsetTargetY);
  firstTile = OpenTileAt(startPosition);
  OnStartWith(direction);
}

void Bullet::StartBulletWith(Ref<TileObject> parent, const GameplayTarget& target, HitAction targetAchieved,
                             float maxDist, FinishedAction finished, float angleOffset) {
  const Vec2 aim = target.GetTrueColliderTargetAsSceneObject()->Position();
  // Launch sets startPosition, which the direction below is reckoned from, so it must come first.
  Launch(parent, Vec2(parent->GetThrowStartPosition()), std::move(targetAchieved), maxDist, std::move(finished));
  gameplayTarget2 = target;
  direction = Turned(Normalized(aim - startPosition), angleOffset);
  targetPosition = aim + Vec2(0, ofsetTargetY);
  OnStartWith(*target.GetTargetAsSceneObject());
}

void Bullet::Launch(Ref<TileObject> parent, Vec2 from, HitAction targetAchieved, float maxDist,
                    FinishedAction finished) {
  // A bullet launched again while still listed keeps a single entry.
  AddOnce(*bulletsActive, Ref(this));
  parentBulletTileObject = parent;
  actionOnTargetAchieved_ = std::move(targetAchieved);
  actionOnFinished_ = std::move(finished);
  maxDistance = maxDist;
  distance = 0;
  startPosition = from;
  GetNode().SetPosition3({from, 0});
}

void Bullet::Update() {
  if (!inUse) return;
  const float factor = Player::Instance()->IsGamePlayPaused() ? multiplyDelattimeOnGameplayPause : 1;
  // While the game is paused the factor scales the step: 0.5 flies at half speed and 0 stops the
  // bullet. Skipping the call at 0 also keeps HomeIn from dividing by a zero time.
  if (factor != 0) Fly(factor * kFrameTime);
  if (parentBulletTileObject && meshSceneObject) meshSceneObject->SetDepth(parentBulletTileObject->CalculateSortingZ());
  OnUpdateFrame();
}

void Bullet::Fly(float deltaTime) {
  if (autoAim) HomeIn(deltaTime);
  const Vec2 move = direction * speed * deltaTime;
  const Vec2 end = GetPosition() + move;
  // The point is tested before the bullet moves there, so on a hit it bursts at its last position,
  // short of the wall or body.
  if (TestHit(end)) return;

  GetNode().SetPosition(end);
  distance += Length(move);
  if (angleAutoOrientation) TurnTailTo(direction);
  if (distance > maxDistance) OnHitNothing();
}

void Bullet::HomeIn(float deltaTime) {
  if (const Ref<Node> body = TargetBody()) {
    targetPosition = body->Position() + Vec2(0, ofsetTargetY);
  } else if (canHitPlayer) {
    targetPosition = Player::Instance()->GetPosition() + Vec2(0, ofsetTargetY);
  }
  // Dividing by the time makes the turn grow with the length of the step. At 0.02 seconds the old
  // heading weighs 50; with an aimPower of 5 and the target square to the side, the bullet turns
  // by about 6 degrees.
  direction = Normalized(Normalized(direction) / deltaTime + aimPower * Normalized(targetPosition - GetPosition()));
}

Ref<Node> Bullet::TargetBody() const {
  return gameplayTarget2 ? gameplayTarget2->GetTrueColliderTargetAsSceneObject() : nullptr;
}

// The tests run from cheap to costly. The bullet's own target is tried on every call, and a
// poopBullet stops there. Then come the walls and, on every third call, whoever else stands near.
bool Bullet::TestHit(Vec2 point) {
  ++framesCounter;
  const Ref<Node> body = TargetBody();
  if (body && Distance(point, body->Position()) < hurtRange + gameplayTarget2->GetDistanceAroundTarget()) {
    OnHitGameplayTarget(*gameplayTarget2);
    return true;
  }
  if (poopBullet) return false;

  if (const Ref<Tile> open = OpenTileAt(point)) firstTile = open;
  // Until the bullet has been over an open tile, walls and bystanders are not tested, so one that
  // starts inside a blocker can get out of it.
  if (!firstTile) return false;
  if (const Ref<Tile> tile = World::GetTileAtPosition(point); !tile || tile->isBlocker) {
    OnHitNothing();
    return true;
  }

  if (framesCounter % kFramesPerAreaTest != 0) return false;
  const std::optional<GameplayTarget> hit = FindBystander(point);
  if (hit) OnHitGameplayTarget(*hit);
  return hit.has_value();
}

std::optional<GameplayTarget> Bullet::FindBystander(Vec2 point) {
  const auto found = Globals::IsStandAround(parentBulletTileObject, point, hurtRange,
                                            {.lookForPlayer = true,
                                             .lookForMyPoops = true,
                                             .lookForSummonedPoops = true,
                                             .lookForEnemies = true,
                                             .lookForTileObjectsThatCanBeHurted = true,
                                             .optimization = Globals::OptimizationType::FirstInstanceOnly});
  // The query is asked for the first instance only, so just the front of each list is tried. If
  // that one may not be hit, the search goes on to the next kind.
  const auto mayHitFirst = [this](const auto& list) { return !list.empty() && CanHitThis(*list.front()); };

  GameplayTarget hit;
  if (canHitPlayer && found.isPlayerStand) {
    hit.SetPlayer();
  } else if (canHitPoops && mayHitFirst(found.poops)) {
    hit.SetPoop(found.poops.front());
  } else if (canHitEnemies && mayHitFirst(found.enemies)) {
    hit.SetEnemy(found.enemies.front());
  } else if (mayHitFirst(found.tileObjects)) {
    hit.SetTileObject(found.tileObjects.front());
  } else {
    return std::nullopt;
  }
  return hit;
}

void Bullet::OnUpdateFrame() {
  // Over a blocker or off the map the last open tile is kept.
  if (const Ref<Tile> open = OpenTileAt(GetPosition())) tileUnder = open;
}

void Bullet::FinishBullet() {
  RemoveFirst(*bulletsActive, Ref(this));
  if (const FinishedAction finished = std::exchange(actionOnFinished_, {})) finished();
  StopUse();
}

void Bullet::OnHitNothing() {
  FinishBullet();
  // The upper bound is raised by 1 so that 5 can be drawn too, which gives three to five
  // particles.
  for (int left = Random::Range(kBurstCount.x, kBurstCount.y + 1); left > 0; --left) {
    ParticlesManager::Instance()->CreateParticleAt("Particles/Denominator", Vec3(GetPosition(), 0), particlesColor);
  }
}

// The target is taken by value because TestHit passes the bullet's own gameplayTarget2, which a
// new launch from one of the actions would overwrite.
void Bullet::OnHitGameplayTarget(GameplayTarget hit) {
  // Taken first, since either action may fire this very bullet again.
  const HitAction targetAchieved = std::exchange(actionOnTargetAchieved_, {});
  OnHitNothing();
  if (targetAchieved) targetAchieved(*this, hit);
}

// Only the sprite's node is scaled; hurtRange stays as it is.
void Bullet::SetScale(float scale) { spriteRenderer->GetNode().SetLocalScale(scale); }

void Bullet::SetColor(Color color) { spriteRenderer->color = color; }

// Half a turn is added, so a heading of 0 degrees gives a rotation of 180.
void Bullet::TurnTailTo(Vec2 heading) { GetNode().SetRotation(Degrees(AngleOf(heading) + kPi)); }

}  // namespace grubbin
