/*
 * Directs a boss fight as a chain of cut-scenes. Crossing a trigger line starts AppearSequence,
 * which sends out the first part; the death of each part then runs one of the public DeadSequence
 * methods, which takes hit points off the head and sends out the next part or, at the last, plays
 * the finale. The parts that differ are described by Phase records, which SendOutPartSequence
 * works through. A cut-scene is begun in one method and ended in another under the same token, so
 * the steps must all run to their end for the hero to get his input back.
 */
#include "enemies/bosses/enemy_buddalf_boss_head.h"

#include "chamber_objects/tile_object_helper.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "core/music_manager.h"
#include "enemies/boss_health_bar.h"
#include "enemies/bosses/boss_part.h"
#include "enemies/bosses/staging.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/big_particle.h"
#include "interface/camera_manager.h"
#include "story/character_buttdalf_after_boss.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/tile_object_light.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {

/// The way from one part to the next.
struct Enemy_BuddalfBossHead::Phase {
  // Names the hold on the hero's input. AppearSequence or TransitionSequence takes it and
  // SendOutPartSequence lets it go, so both must read the same record.
  std::string_view token;
  float orthoReturnSpeed;
  // SendOutPartSequence plays these three animations in this order: scream and start once through,
  // then idle in a loop while the part fights.
  std::string_view scream;
  std::string_view start;
  std::string_view idle;
  std::string_view cameraPoint;
  std::string_view partId;
  float lightSize;
  /// It shuts the hero in, and starts the music.
  bool opensFight = false;
};

namespace {

constexpr std::string_view kBarBlocker = "bossdalf";
constexpr std::string_view kExitLink = "bossdalf";
constexpr std::string_view kFinaleToken = "buttdalfbosstongue";
constexpr std::string_view kArenaPoint = "BossAppear";
/// With fewer, the second part's death would already kill it.
constexpr int kFewestHp = 7;

constexpr float kFlashTime = 0.12f;
constexpr float kMusicFadeTime = 5;
constexpr float kZoomTime = 4.5f;
constexpr float kFinaleOrthoReturnSpeed = 0.2f;
constexpr float kPauseAfterPlea = 0.6f;
constexpr float kPauseBeforeZoomIn = 0.3f;
constexpr float kBeat = 0.2f;
constexpr float kLightGrowTime = 0.4f;
constexpr float kPauseBeforeFight = 0.4f;

constexpr float kWizardFlightTime = 1.8f;
constexpr float kWizardClearOfMouth = 0.2f;
constexpr float kWizardDazedTime = 2;

constexpr int kGutBursts = 3;
constexpr float kTimeBetweenBursts = 0.05f;
constexpr Vec2i kGutsInBurst{6, 9};
constexpr Vec2 kGutRadius{1.28f, 3.2f};

}  // namespace

void Enemy_BuddalfBossHead::Describe(Fields& fields) {
  Enemy::Describe(fields);
  fields("orthoInCutscene", orthoInCutscene);
}

void Enemy_BuddalfBossHead::OnLoaded(std::string_view contentPath) {
  Enemy::OnLoaded(contentPath);
  if (startHp < kFewestHp)
    throw std::invalid_argument(fmt::format("the head needs a startHp of {} or more", kFewestHp));
}

void Enemy_BuddalfBossHead::OnThisEnemyAwake() {
  onGenerated.Add(this, &Enemy_BuddalfBossHead::OnGeneratedDelegate);
  onUpdateGeneric.Add(this, &Enemy_BuddalfBossHead::OnUpdateDelegate);
}

void Enemy_BuddalfBossHead::OnGeneratedDelegate() {
  questFindButtdalf = QuestManager::GetQuestWith(QuestId::kFindButtdalfInHole);
  appearTriggerHelper = World::Instance()->GetWorldHelper("BossTrigger");
  exit = World::Instance()->GetExitWith(kExitLink);
  // The finale opens the way too. Doing it here as well lets a hero who comes back with this quest
  // current still leave. The exit has to be fetched first, as OpenWayOut uses it.
  if (QuestManager::IsCurrent(QuestId::kUseKey)) OpenWayOut();

  if (!questFindButtdalf->IsReadyToComplete()) {
    // Its death takes a while, and the hero must not start the fight meanwhile.
    appearDone = true;
    Kill({}, kStoredDeath);
  } else if (dead) {
    // It was stored between its death and the end of the quest, which only a won fight brings.
    RespawnEnemy();
  }
}

void Enemy_BuddalfBossHead::OpenWayOut() {
  exit->OpenTheGate(true);
  exit->changeSceneOnExit = "outro_1";
}

void Enemy_BuddalfBossHead::OnUpdateDelegate() {
  // AppearSequence sets appearDone before its first wait, which keeps later updates from starting
  // it again while the hero stands beyond the line.
  if (!appearDone && Player::Instance()->GetPosition().y > appearTriggerHelper->GetPosition().y)
    Start(AppearSequence());
}

void Enemy_BuddalfBossHead::AwareOfTarget_Enter() {
  BossHealthBar::Instance()->SetWith(this);
  BossHealthBar::Instance()->Show(kBarBlocker);
  MusicManager::Instance()->StartBossFightMode();
}

Sequence Enemy_BuddalfBossHead::AppearSequence() {
  static constexpr Phase kEar{.token = "buttdalfbossappear",
                              .orthoReturnSpeed = 0.4f,
                              .scream = "phase0_scream",
                              .start = "phase1_start",
                              .idle = "phase1_idle",
                              .cameraPoint = "EarCameraPoint",
                              .partId = "Enemies/ButtdalfBossEar",
                              .lightSize = 10,
                              .opensFight = true};
  appearDone = true;
  BeginCutscene(kEar.token, this);
  co_await ConversationObject::WaitForConversation();

  MusicManager::Instance()->StopMusic(kMusicFadeTime);
  PlayLooped("phase0_idle");
  co_await ShowHeadSequence(kEar.orthoReturnSpeed, true);
  World::Instance()->StartConversation(
      "buttdalf_latrine_help2", this,
      {.talkAnimation = "talk", .idleAnimation = "phase0_idle", .cameraMovementEnabled = false});
  co_await ConversationObject::WaitForConversation();
  PlayLooped("phase0_idle");
  co_await Seconds(kPauseAfterPlea);

  const Ref<BossHealthBar> bar = BossHealthBar::Instance();
  bar->SetWith(this);
  bar->Show(BossHealthBar::kMainBlocker);
  bar->Show(kBarBlocker);
  // No hit points are lost here: the first part goes out while the head is whole, and the three
  // losses follow the three deaths.
  co_await SendOutPartSequence(&kEar);
}

Sequence Enemy_BuddalfBossHead::EarDeadSequence() {
  // The record is static because this method returns before the sequence it hands back has
  // finished, and that sequence goes on reading the record through a pointer.
  static constexpr Phase kEye{.token = "buttdalfbossear",
                              .orthoReturnSpeed = 0.4f,
                              .scream = "phase1_scream",
                              .start = "phase2_start",
                              .idle = "phase2_idle",
                              .cameraPoint = "EyeCameraPoint",
                              .partId = "Enemies/ButtdalfBossEye",
                              .lightSize = 6};
  LogInfo("ear dead sequence");
  return TransitionSequence(&kEye);
}

Sequence Enemy_BuddalfBossHead::EyeDeadSequence() {
  static constexpr Phase kTongue{.token = "buttdalfbosseye",
                                 .orthoReturnSpeed = 0.5f,
                                 .scream = "phase2_scream",
                                 .start = "phase3_start",
                                 .idle = "phase3_idle",
                                 .cameraPoint = "TongueCameraPoint",
                                 .partId = "Enemies/ButtdalfBossTongue",
                                 .lightSize = 6};
  LogInfo("eye dead sequence");
  return TransitionSequence(&kTongue);
}

// The order lets the loss be watched: the camera reaches the head, the bar is shown, and only then
// do the hit points drop. SendOutPartSequence hides the bar again after the scream and the start
// animation.
Sequence Enemy_BuddalfBossHead::TransitionSequence(const Phase* phase) {
  BeginCutscene(phase->token, this);
  co_await ShowHeadSequence(phase->orthoReturnSpeed, false);
  BossHealthBar::Instance()->Show(kBarBlocker);
  LoseAThird();
  co_await SendOutPartSequence(phase);
}

Sequence Enemy_BuddalfBossHead::ShowHeadSequence(float orthoReturnSpeed, bool easeIn) {
  using enum CameraManager::OrthoChangeType;
  const Ref<CameraManager> camera = CameraManager::Instance();
  // The speed is set now but matters later, when the caller ends the zoom with SendOrthoEndEvent.
  camera->SetOrthoReturnSpeed(orthoReturnSpeed);
  camera->AdditionalOrthoCameraTo(orthoInCutscene, kZoomTime, easeIn ? SinIn : Linear, false);
  HoldCameraAt(GetHelperWith("CameraHelper")->Position());
  co_await camera->WaitForOnlyMoveEnd();
}

// Integer division rounds down, and the 1 makes up for it, so three losses use up the whole. From
// 7 each takes 3, leaving 4, 1 and then 0. From 6 each would also take 3 and leave nothing after
// the second, hence kFewestHp.
void Enemy_BuddalfBossHead::LoseAThird() { Hurt(GetStartHP() / 3 + 1); }

Sequence Enemy_BuddalfBossHead::SendOutPartSequence(const Phase* phase) {
  const Ref<CameraManager> camera = CameraManager::Instance();
  co_await PlayThrough(phase->scream);
  co_await PlayThrough(phase->start);
  PlayLooped(phase->idle);
  BossHealthBar::Instance()->Hide(kBarBlocker);
  if (phase->opensFight) MusicManager::Instance()->PlayBossBattleMusic(kBossMusic);
  HoldCameraAt(MapPoint(phase->cameraPoint));
  co_await Seconds(kPauseBeforeZoomIn);
  camera->SendOrthoEndEvent();
  co_await camera->WaitForOnlyMoveEnd();
  co_await Seconds(kBeat);

  const auto part = World::Instance()->CreateTileObjectIngame(MapPoint(kArenaPoint), phase->partId).As<BossPart>();
  // As an actor the part can play its entrance while the cut-scene holds the game clock. It stops
  // being one at the end, once that hold is gone.
  AddActor(part);
  part->bossdalfHead = this;
  part->summoned = true;
  part->SetVisible(false);
  part->SetLightVisible(true);
  // The light is first set to nothing and then grows, while the figure is still hidden, so a glow
  // announces the part before it is seen.
  co_await part->GetLight()->ResizeSequence(Vec2(0), 0);
  co_await part->GetLight()->ResizeSequence(Vec2(phase->lightSize), kLightGrowTime);
  part->SetVisible(true);
  if (phase->opensFight) exit->CloseTheGate(true);
  co_await NextFrame();

  // The cut-scene lasts until the part has begun to fight. A part must therefore reach one of
  // these two states by itself, or the hero's input stays blocked.
  co_await Until([part] { return part->IsIn(State::WalkAndAttack, State::Attack); });
  co_await Seconds(kPauseBeforeFight);
  camera->SetDefaultOrthoReturnSpeed();
  camera->SendMoveEndEvent();
  EndCutscene(phase->token, this);
  RemoveActor(part);
}

Sequence Enemy_BuddalfBossHead::TongueDeadSequence() {
  const Ref<CameraManager> camera = CameraManager::Instance();
  LogInfo("tongue dead sequence");
  BeginCutscene(kFinaleToken, this);
  co_await ShowHeadSequence(kFinaleOrthoReturnSpeed, false);
  // This has to be set before the last loss. That loss brings the hit points to 0, and
  // TileObjectHurtedBy would otherwise call Kill, while the death is played out below as a step of
  // this sequence.
  finaleInProgress_ = true;
  LoseAThird();
  co_await PlayThrough("phase3_scream");
  co_await PlayDeadSequence({}, {});
  BossHealthBar::Instance()->Hide(kBarBlocker);
  co_await PlayThrough("spit");
  co_await Seconds(kBeat);

  HoldCameraAt(MapPoint("TongueCameraPoint"));
  camera->SendOrthoEndEvent();
  const auto wizard =
      World::Instance()
          ->CreateTileObjectIngame(GetHelperWith("MouthHelper")->Position(), "Characters/ButtdalfAfterBoss")
          .As<Character_ButtdalfAfterBoss>();
  AddActor(wizard);
  co_await ButtdalfFall(wizard);
  co_await camera->WaitForOnlyMoveEnd();
  // The quest's marker is moved to where the wizard has landed before his closing scene starts.
  World::Instance()->GetWorldHelper("QuestFindButtdalfInHole")->SetPosition(wizard->GetPosition());
  co_await wizard->Start(wizard->AfterFinalBossSequence());

  camera->SendMoveEndEvent();
  EndCutscene(kFinaleToken, this);
  RemoveActor(wizard);
  OpenWayOut();
  // The world is remembered only after the gate is open and the quest completed. A quest that is
  // not ready skips both steps, but the way out and the music are still seen to.
  if (questFindButtdalf->IsReadyToComplete()) {
    questFindButtdalf->MakeMeCompleted();
    WorldGenerator::Instance()->RememberWorldAsAChamberLow("Boss defeated");
  }
  LeaveBossMusic();
}

Sequence Enemy_BuddalfBossHead::ButtdalfFall(Ref<Character_ButtdalfAfterBoss> wizard) {
  const Ref<AnimationFramework> figure = wizard->GetAnimationFramework();
  const Vec2 start = GetHelperWith("MouthHelper")->Position();
  const Vec2 end = MapPoint(kArenaPoint);
  PlaySound("bumdalf_fall_start");
  wizard->SetShadowVisible(false);
  figure->StartAnimation("damaged_fly", true);
  co_await Tween(kWizardFlightTime, [=](float progress) {
    wizard->SetPosition(Lerp(start, end, progress));
    // He is raised a layer once a fifth of the way is behind him, about 0.36 of the 1.8 seconds if
    // progress is even. ButtdalfFall puts him back on layer 0 after the landing.
    if (progress > kWizardClearOfMouth) figure->SetOrderInLayer(1);
  });

  wizard->PlaySound("bumdalf_fall_end");
  wizard->SetShadowVisible(true);
  figure->StartAnimation("damaged_land", false);
  co_await Seconds(figure->GetDurationTime());
  figure->SetOrderInLayer(0);
  figure->StartAnimation("damaged_idle", true);
  co_await Seconds(kWizardDazedTime);
}

Sequence Enemy_BuddalfBossHead::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool, std::string) {
  // A hurt without a perpetrator passes this test; one with a perpetrator needs its leave to hurt
  // the head.
  if (dead || (perpetrator && !perpetrator->CanHurtTileObject(this))) co_return;
  // Listeners hear of the blow even when the head is immortal or has no hit points left, since the
  // next line returns only afterwards.
  if (minusHp > 0) onHurted();
  if (immortal || hp == 0) co_return;
  hp = std::max(0, hp - minusHp);
  // The death waits for the flash to end. A blow that lands meanwhile finds hp at 0 and returns
  // above, so it does not bring a second Kill.
  co_await FlashHurtedSequence(kFlashTime);
  if (hp == 0 && !finaleInProgress_) Kill(perpetrator);
}

Sequence Enemy_BuddalfBossHead::PlayDeadSequence(Ref<TileObject>, DeathOptions options) {
  LogInfo("head dead sequence");
  if (!options.silentMode) PlaySound("death2");
  // PlayLooped gives the length of one loop, so the throes run twice: a loop of 1.5 seconds holds
  // the sequence for 3.
  co_await Seconds(2 * PlayLooped("death"));
  co_await Enemy::PlayDeadSequence({}, options);
  // Nothing follows a stored death, so the throes would go on for ever.
  if (options.generated) PlayLooped("dead");
}

Sequence Enemy_BuddalfBossHead::EarEyeTongueGutsDropping(Vec2 pos) {
  for (int burst = 0; burst < kGutBursts; ++burst) {
    for (const Ref<BigParticle>& gut : EmitGuts(pos, kGutsInBurst)) {
      // EmitGuts may give empty entries, which are passed over. The others get a random radius
      // from kGutRadius in place of their own.
      if (gut) gut->SetRadius(Globals::RandomFromTheRange(kGutRadius));
    }
    co_await Seconds(kTimeBetweenBursts);
  }
}

}  // namespace grubbin
