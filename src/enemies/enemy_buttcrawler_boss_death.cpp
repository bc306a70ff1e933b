/*
 * Plays the spider's death. PlayDeadSequence clears up the jump and then chooses between the plain
 * Enemy death, for a spider with summonedByTongues or a silent death, and DeathCutscene, which
 * goes from the bleeding through the base death and its drops to the exit gate and back. The hero
 * can die during the waits, so playerDead is read anew before the steps that he has to see.
 */
#include "chamber_objects/items_dropper.h"
#include "core/globals.h"
#include "enemies/bosses/staging.h"
#include "enemies/enemy_buttcrawler_boss.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/particles_manager.h"
#include "world/tile_object_exit_gate_with_keys.h"
#include "world/tile_object_interface.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kDeathToken = "boss_killed";
constexpr float kLongestShake = 10;
constexpr float kBleedTime = 3.5f;
constexpr Vec2 kBloodRadius{0.4f, 1.8f};
constexpr Vec2 kTimeBetweenSpurts{0.06f, 0.15f};
constexpr Color kBloodColor{0, 1, 0, 1};
constexpr float kPauseAfterDrops = 0.2f;
constexpr float kTimeAtGate = 1.2f;

}  // namespace

Sequence Enemy_ButtcrawlerBoss::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  // The jump is stopped before the figure is set down, as a flight still running would lift it
  // again on its next frame.
  jump_.Stop();
  StandOnGround();
  if (summonedByTongues) {
    RemoveActor(this);
    RemoveAllWbBullets();
    return Enemy::PlayDeadSequence(perpetrator, options);
  }
  Globals::SendAnalyticsEvent("bossButtcrawlerKilled");
  // A second call gets an empty sequence, so the show and the drops are not played twice.
  if (std::exchange(playDeadInProgress, true)) return {};
  return options.silentMode ? Enemy::PlayDeadSequence(perpetrator, options) : DeathCutscene(perpetrator, options);
}

// A dead hero sees none of the show, but the spider still dies, so that the way is open when he is revived.
Sequence Enemy_ButtcrawlerBoss::DeathCutscene(Ref<TileObject> perpetrator, DeathOptions options) {
  const Ref<Player> hero = Player::Instance();
  BeginCutscene(kDeathToken, this);
  StopMove();
  if (tileObjectInterface) tileObjectInterface->HideAllMeshIcons();

  // Remembered, so that a camera which was held is released even if the hero dies meanwhile.
  const bool cameraMoved = !hero->playerDead;
  if (cameraMoved) {
    if (!options.generated) StartGuts();
    ChangeState(State::Dead);
    co_await Seconds(HoldCameraAt(GetPosition()));
  }
  RemoveAllWbBullets();
  if (!hero->playerDead) co_await BleedSequence();
  co_await Enemy::PlayDeadSequence(perpetrator, options);

  const bool watched = !hero->playerDead;
  if (watched) {
    // The dropper may raise dropInProgress a little after the death; without this frame the wait
    // below could end at once.
    co_await NextFrame();
    co_await Until([this] { return !itemsDropper || !itemsDropper->dropInProgress; });
    co_await Seconds(kPauseAfterDrops);
  }
  LeaveBossMusic();
  if (!hero->playerDead) co_await ShowGateSequence();
  if (cameraMoved) co_await ReleaseCameraSequence();

  EndCutscene(kDeathToken, this);
  RemoveAllWbBullets();
  if (watched) hero->StartHappyAnimation();
}

Sequence Enemy_ButtcrawlerBoss::BleedSequence() {
  StopFigure(true);
  PlayLooped("death");
  PlaySound("startdeath");
  // The 10 s outlast the bleeding of about 3.5 s, so it is StopThrilling that ends the shake.
  CameraManager::Instance()->StartThrilling(kDeathShakeForce, kLongestShake);
  // Waits of 0.06 to 0.15 s add up to 3.5 s after roughly 24 to 59 spurts.
  for (float remaining = kBleedTime; remaining > 0;) {
    ParticlesManager::Instance()->CreateParticleInTheRadius("Particles/Blood", Vec3(GetPosition(), 0), kBloodRadius,
                                                            kBloodColor);
    const float wait = Globals::RandomFromTheRange(kTimeBetweenSpurts);
    co_await Seconds(wait);
    remaining -= wait;
  }
  CameraManager::Instance()->StopThrilling();
}

Sequence Enemy_ButtcrawlerBoss::ShowGateSequence() {
  const Ref<CameraManager> camera = CameraManager::Instance();
  // Without such a gate the camera goes straight back to the hero.
  if (const auto gate = World::Instance()->GetTileObjectWith<TileObject_ExitGateWithKeys>()) {
    HoldCameraAt(gate->GetHelperWith("ConversationCameraPoint")->Position());
    co_await camera->WaitForOnlyMoveEnd();
    gate->FlashingTurnOff();
    gate->StartSquashing();
    co_await Seconds(kTimeAtGate);
  }
  camera->MoveCameraTo(Player::Instance()->GetPosition(), 2 * camera->standardMoveToCharacterSpeed);
}

}  // namespace grubbin
