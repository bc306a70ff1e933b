// How a tile object is hurt, dies, freezes and comes back.
#include "chamber_objects/items_dropper.h"
#include "core/animation_framework.h"
#include "core/sounds_for_tile_object.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "hero/player.h"
#include "hero/poop.h"
#include "hero/upgrades.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "interface/particles_manager.h"
#include "story/quest_manager.h"
#include "world/tile_object.h"
#include "world/tile_object_interface.h"

namespace grubbin {
namespace {

constexpr float kHurtFlashTime = 0.12f;
constexpr int kHurtParticlesPercent = 50;
constexpr int kFewestParticles = 3;
constexpr int kMostParticles = 5;

struct Bounce {
  float height;
  float duration;
};
constexpr std::array kDeadFallBounces{Bounce{0.2f, 0.2f}, Bounce{0.1f, 0.15f}, Bounce{0.05f, 0.1f}};

}  // namespace

void TileObject::SetCurrentHP(int newHp) { hp = std::min(newHp, GetStartHP()); }

SequenceHandle TileObject::Hurt(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) {
  return Start(TileObjectHurtedBy(minusHp, perpetrator, silentMode, std::move(meta)));
}

// Damage comes off before the flash, and death follows after it. With 5 hp, a hit of 3 with an
// extra attack of 1 leaves 1 and ends in a hurt sound; the same hit again is held at 0 and ends in
// Kill. Immortal objects may still shake, fire onHurted and shed particles, because their exit
// comes after those steps.
Sequence TileObject::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string) {
  if (dead || (!silentMode && Player::Instance()->IsGamePlayPaused())) co_return;
  if (perpetrator && !perpetrator->CanHurtTileObject(this)) co_return;

  // The bonus goes only on a hit that already does damage, so a hit of 0 stays 0 and does not fire
  // onHurted.
  if (minusHp > 0 && perpetrator && perpetrator->myPoop) {
    minusHp += WholeUpgradeValue(perpetrator->myPoop->GetUpgradeExtraAttackId());
  }
  if (thrillOnHit) StartThrillingOnHurt();
  if (minusHp > 0) onHurted();
  if (defaultParticlesOnDestruct && Random::Chance(kHurtParticlesPercent)) CreateDefaultParticlesOnDestruct();
  // A hit that lands during the flash of a lethal one finds hp at 0 and stops here, so the pending
  // death is started once.
  if (immortal || hp < 1) co_return;

  hp = std::max(hp - minusHp, 0);
  const bool lethal = hp == 0;
  co_await FlashHurtedSequence(kHurtFlashTime);

  // Both values are checked after the wait: hp raised during the flash saves the object, and one
  // killed by other means meanwhile is not killed again.
  if (lethal && hp == 0) {
    if (dead) co_return;
    if (!silentMode) PlaySound("death");
    Kill(perpetrator);
  } else if (!silentMode) {
    PlaySound(myEnemy && myEnemy->GetState() == Enemy::State::Frozen ? "icehit" : "hurt");
  }
}

Sequence TileObject::FlashHurtedSequence(float seconds) {
  SetHurtFlash(1);
  if (myPoop) IngameInterface::Instance()->poopsPanel->HurtPoop(myPoop, seconds);
  co_await Seconds(seconds);
  SetHurtFlash(0);
}

void TileObject::SetHurtFlash(float value) {
  if (GetSpriteRenderer()) spriteRenderer->hurted = value;
  if (const Ref<Skeleton> skeleton = GetSkeleton()) skeleton->hurted = value;
}

SequenceHandle TileObject::Kill(Ref<TileObject> perpetrator, DeathOptions options) {
  return Start(PlayDeadSequence(perpetrator, options));
}

// An object that is already dead ignores another Kill, except with options.generated, which runs
// the steps of dying on one whose dead flag is set.
Sequence TileObject::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  if (!dead || options.generated) Die(perpetrator, options);
  co_return;
}

void TileObject::Die(Ref<TileObject> perpetrator, DeathOptions options) {
  if (options.stopSounds) StopSoundsOfTheLiving();
  StopSound("walk");
  // Set before onKilled, so its handlers already see a dead object, and a Hurt from one of them
  // ends at its first test.
  dead = true;
  deathReplayed_ = options.generated;
  frozenTimer = -1;
  if (!options.generated) QuestManager::ObserveKillTileObject(this);
  onKilled(perpetrator);

  if (!options.silentMode) {
    PlaySound("destruct");
    if (defaultParticlesOnDestruct) CreateDefaultParticlesOnDestruct();
    if (itemsDropper) itemsDropper->DropItems();
  }
  ShowLeftovers(options.silentMode);
  if (hideOnDead) SetVisible(false);
  SetEnable(false);
  if (isBlocking) SetBlocking(false);
  canSendPoopsOnMe = false;
  if (tileObjectInterface) tileObjectInterface->HideAllMeshIcons();
}

void TileObject::StopSoundsOfTheLiving() {
  if (!soundsForObject) return;
  // The lethal hurt starts the death cry in this same step, and it would never be heard.
  const bool crying = IsSoundPlaying("death");
  soundsForObject->Stop("");
  if (crying) PlaySound("death");
}

void TileObject::CreateDefaultParticlesOnDestruct() {
  for (int left = Random::Range(kFewestParticles, kMostParticles + 1); left > 0; --left) {
    ParticlesManager::Instance()->CreateParticleAt("Particles/Denominator",
                                                   Vec3(GetColliderCenter(), GetNode().Depth()), defaultParticlesColor);
  }
}

void TileObject::ShowLeftovers(bool silentMode) {
  if (!leftOverSpriteRenderer) return;
  leftOverSpriteRenderer->SetEnabled(true);
  if (!silentMode && animationOnLeftOver) Start(StartDeadFallSequence(&leftOverSpriteRenderer->GetNode()));

  // Switching off meshSceneObject takes the whole body with it; without one, sprite and skeleton
  // are hidden separately.
  if (meshSceneObject) {
    meshSceneObject->SetActive(false);
    return;
  }
  if (GetSpriteRenderer()) spriteRenderer->SetEnabled(false);
  SetSkeletonActive(false);
}

void TileObject::HideLeftovers() {
  if (leftOverSpriteRenderer) leftOverSpriteRenderer->SetEnabled(false);
  if (GetSpriteRenderer()) spriteRenderer->SetEnabled(true);
}

Sequence TileObject::StartDeadFallSequence(Ref<Node> falling) {
  // In the parent's space, so that it follows a first-frame offset or a body that is still sliding.
  const Vec2 rest = falling->LocalPosition();
  for (const Bounce& bounce : kDeadFallBounces) {
    for (float progress = 0; progress < 1;) {
      progress = StepProgress(progress, bounce.duration, GameDeltaTime());
      // Each bounce is half a sine wave: the first one is at rest height at progress 0 and 1, and
      // 0.2 above it at 0.5.
      falling->SetLocalPosition(rest + Vec2(0, bounce.height * std::sin(kPi * progress)));
      co_await NextFrame();
    }
  }
  // The sine of kPi is not exactly 0 in floats, so the rest position is written once more to leave
  // no offset.
  falling->SetLocalPosition(rest);
}

// Sets the timer anew instead of adding to it, so a second freeze does not stack on the first. The
// time runs down only on objects that RegisterOwnHandlers gave UpdateFrozenTileObject.
void TileObject::StartFrozen() { frozenTimer = multiplyFreezeTime * UpgradeValue("FartFreeze"); }

void TileObject::UpdateFrozenTileObject() {
  if (frozenTimer > 0) frozenTimer -= GameDeltaTime();
}

void TileObject::RespawnTileObject() {
  if (dead && Random::Chance(respawnProbability)) dead = false;
}

}  // namespace grubbin
