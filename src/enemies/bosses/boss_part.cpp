/*
 * Runs the shared life of a boss part as a chain of coroutines: it rises, talks, fights, and dies
 * in a cut-scene that ends in the head's transition. Subclasses fill in the rise, the fight and
 * the collapse through virtual methods, while script_ supplies the conversation, the token, the
 * pauses and the transition.
 */
#include "enemies/bosses/boss_part.h"

#include "chamber_objects/items_dropper.h"
#include "enemies/bosses/enemy_buddalf_boss_head.h"
#include "enemies/bosses/staging.h"
#include "engine/base/time.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "story/conversation_object.h"
#include "world/tile_object_interface.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kPauseBeforeSpeech = 0.8f;
constexpr float kThroesTime = 2.5f;
constexpr float kTimeBetweenGroans = 0.4f;

}  // namespace

Sequence BossPart::Summon_Enter() {
  co_await RiseSequence();
  PlayLooped("idle");
  co_await Seconds(kPauseBeforeSpeech);
  World::Instance()->StartConversation(
      script_.conversation, this, {.talkAnimation = "talk", .idleAnimation = "idle", .cameraMovementEnabled = false});
  co_await ConversationObject::WaitForConversation();
  NoBlindTimer();
  co_await BeginFightSequence();
}

Sequence BossPart::RiseWhenShownSequence() {
  co_await Until([this] { return isVisible; });
  StopFigure(true);
  co_await PlayThrough("summon");
}

void BossPart::CallOffPoops(bool withCooldown) {
  // Walks a snapshot, so that an attack leaving the list as it is cancelled cannot upset the loop.
  for (const Ref<Poop>& poop : Snapshot(poopsAttackingMe)) poop->CancelAttack(false, withCooldown);
}

Sequence BossPart::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  // The flag is set below before the first wait, so a second killing blow during the throes
  // returns here and does not begin the cut-scene again.
  if (dead) co_return;
  StopFighting();
  BeginCutscene(script_.deathToken, this);
  // Being dead already, it skips the tile object's half of the death: no quest counts it, and it drops below.
  dead = true;
  // As an actor it would otherwise fight on through its throes, since Dead comes only after them.
  stateMachine().SetEnabled(false);
  StopMove();
  StopAttackCycle();
  if (tileObjectInterface) tileObjectInterface->HideAllMeshIcons();

  co_await ThroesSequence();
  PlaySound("death2");
  co_await CollapseSequence();
  co_await Enemy::PlayDeadSequence(perpetrator, options);
  if (itemsDropper) itemsDropper->DropItems();
  co_await Seconds(script_.pauseAfterDrop);
  EndCutscene(script_.deathToken, this);

  // The hero may have died during the cut-scene. The head's transition waits until he is alive
  // again.
  co_await Until([] { return !Player::Instance()->playerDead; });
  if (bossdalfHead) co_await std::invoke(script_.transition, *bossdalfHead);
}

Sequence BossPart::ThroesSequence() {
  const Ref<CameraManager> camera = CameraManager::Instance();
  StopFigure(true);
  PlayLooped("death");
  HoldCameraAt(GetPosition());
  camera->StartThrilling(kDeathShakeForce, script_.deathShakeTime);
  // Starting at zero makes the first groan sound on the first pass; later ones follow about every
  // 0.4 seconds, even while the camera is still moving.
  float untilGroan = 0;
  for (float watched = 0; watched < kThroesTime; co_await NextFrame()) {
    // Time counts only once the camera has stopped, so the full 2.5 seconds of throes are seen
    // however long the camera takes to arrive.
    if (!camera->IsMoveInProgressOnlyMove()) watched += kFrameTime;
    untilGroan -= kFrameTime;
    if (untilGroan >= 0) continue;
    untilGroan = kTimeBetweenGroans;
    PlaySound("deathloop");
  }
}

Sequence BossPart::CollapseSequence() {
  StopFigure(false);
  return {};
}

Sequence BossPart::DeadGutsDropping(Vec2 pos) {
  return bossdalfHead ? bossdalfHead->EarEyeTongueGutsDropping(pos) : Enemy::DeadGutsDropping(pos);
}

}  // namespace grubbin
