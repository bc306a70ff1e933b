/*
 * Takes the gate from its flicker ahead of the talk quest to the fight with the boss. Generation
 * looks up the marker, the exit and the egg and sets the sprites by quest progress; the update
 * hook then waits for the hero to pass the marker and starts the scene in which the egg hatches.
 * The boss's death comes back through OnBossKilled, which opens the exit and sets the flag that is
 * saved and that the egg reads. That flag must be loaded before generation, and generation must
 * precede the updates, which use what it has looked up.
 */
#include "world/tile_object_exit_gate_with_keys.h"

#include "chamber_objects/tile_object_helper.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/fade_manager.h"
#include "story/character_duck_explain.h"
#include "story/conversation_object.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/tile_object_boss_buttcrawler_egg.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::size_t kKeyHoles = 3;
constexpr Vec2 kCameraLift{0, 1.5f};
constexpr float kFirstLookTime = 1;
constexpr float kLookAtBossTime = 0.6f;

// With the swing and the jitter the alpha stays between 0.6 - 0.15 - 0.1 = 0.35 and 0.6 + 0.15 +
// 0.1 = 0.85.
constexpr float kFlickerMeanAlpha = 0.6f;
constexpr float kFlickerSwing = 0.15f;
constexpr float kFlickerSpeed = 3;
constexpr float kFlickerJitter = 0.1f;

bool IsTalkQuestCurrent() { return QuestManager::IsCurrent(QuestId::kTalkWithGate); }

// The blocker is still set when this ends: the caller has to remove it under the same token, or
// the hero stays locked.
Sequence StopPlayAndLookAt(Vec2 point, std::string token) {
  Player::Instance()->PlayerStopMove(true);
  Player::Instance()->AddInputAndPauseBlocker(token);
  const Ref<CameraManager> camera = CameraManager::Instance();
  camera->MoveCameraTo(point + kCameraLift, camera->standardMoveToCharacterSpeed);
  co_await camera->WaitForOnlyMoveEnd();
}

}  // namespace

void TileObject_ExitGateWithKeys::Describe(Fields& fields) {
  TileObject_StartExit::Describe(fields);
  fields("stainSpriteRenderer", stainSpriteRenderer_);
  fields("flashingSpritesRenderer", flashingSpritesRenderer_);
  fields("holesSpritesRenderer", holesSpritesRenderer_);
  fields("flashingTime", flashingTime_);
}

void TileObject_ExitGateWithKeys::OnLoaded(std::string_view contentPath) {
  TileObject_StartExit::OnLoaded(contentPath);
  // Generation needs the stain and the holes 1 and 2, so a gate lacking them is stopped on
  // loading.
  if (keysList.empty() || !stainSpriteRenderer_ || holesSpritesRenderer_.size() < kKeyHoles) {
    throw std::runtime_error("needs a key, a stain and three key holes");
  }
}

void TileObject_ExitGateWithKeys::OnAwakeAndRegisterDelegates() {
  TileObject_StartExit::OnAwakeAndRegisterDelegates();
  onUpdateGeneric.Add(this, &TileObject_ExitGateWithKeys::OnUpdateDelegate);
  onSceneStart.Add(this, &TileObject_ExitGateWithKeys::OnStartSceneDelegate);
}

void TileObject_ExitGateWithKeys::OnGenerateGateExtended() {
  const Ref<World> world = World::Instance();
  bossAppearHelper_ = world->GetWorldHelper("BossAppear");
  exitGate_ = world->GetExitWith("gate");
  bossEgg_ = world->GetTileObjectWith<TileObject_BossButtcrawlerEgg>();

  flashingUpdate_ =
      !bossbuttcrawlerKilled_ && QuestManager::BeforeQuest(QuestManager::GetQuestWith(QuestId::kTalkWithGate), true);
  if (!flashingUpdate_) SetSpritesRenderersAlpha(true);
  SetEnable(!flashingUpdate_);

  // This has to come before keysUsed[0] is read below, which swaps the stain for the two other
  // holes.
  if (!QuestManager::GetQuestWith(QuestId::kChapterOneFinished)->IsNotAccessibleYet()) UseKey(0);
  stainSpriteRenderer_->GetNode().SetActive(!keysUsed[0]);
  for (std::size_t hole = 1; hole < kKeyHoles; ++hole) holesSpritesRenderer_[hole]->GetNode().SetActive(keysUsed[0]);
}

void TileObject_ExitGateWithKeys::SetSpritesRenderersAlpha(bool opaque) {
  alphaTimer_ += kFrameTime;
  float alpha = 1;
  if (opaque) {
    flashValue_ = 0;
  } else {
    // A new jitter is drawn each time flashingTime_ runs out and held in between, on top of the
    // smooth sine.
    if ((alphaFlashingTimer_ -= kFrameTime) < 0) {
      alphaFlashingTimer_ = flashingTime_;
      flashValue_ = Random::Range(-kFlickerJitter, kFlickerJitter);
    }
    alpha = kFlickerMeanAlpha + kFlickerSwing * std::sin(alphaTimer_ * kFlickerSpeed) + flashValue_;
  }
  for (const Ref<SpriteRenderer>& sprite : flashingSpritesRenderer_) sprite->color.a = alpha;
  for (const Ref<SpriteRenderer>& hole : holesSpritesRenderer_) hole->SetEnabled(opaque);
}

void TileObject_ExitGateWithKeys::FlashingTurnOff() {
  // The update hook calls this on every update after the kill; the exchange lets only the first
  // one through, so the sound plays once.
  if (!std::exchange(flashingUpdate_, false)) return;
  PlaySound("change");
  SetSpritesRenderersAlpha(true);
}

void TileObject_ExitGateWithKeys::OnUpdateDelegate() {
  if (bossbuttcrawlerKilled_) return FlashingTurnOff();
  if (flashingUpdate_) SetSpritesRenderersAlpha(false);
  if (appearShowed_ || !IsTalkQuestCurrent()) return;
  // Set before the sequence starts, so later updates do not start it again.
  appearShowed_ = Player::Instance()->GetPosition().y > bossAppearHelper_->GetPosition().y;
  if (appearShowed_) Start(AppearBossSequence());
}

void TileObject_ExitGateWithKeys::OnStartSceneDelegate() {
  if (IsTalkQuestCurrent()) Start(FirstShowGateSequecne());
}

Sequence TileObject_ExitGateWithKeys::FirstShowGateSequecne() {
  // The iris only starts to open after the scene-start hooks.
  co_await NextFrame();
  co_await FadeManager::Instance()->WaitForFade();
  // A game that is resumed beyond the marker has the camera on the egg already.
  if (appearShowed_) co_return;
  co_await StopPlayAndLookAt(GetPosition(), "firstshowgate");
  co_await Seconds(kFirstLookTime);
  CameraManager::Instance()->SendMoveEndEvent();
  Player::Instance()->RemoveInputAndPauseBlocker("firstshowgate");
}

Sequence TileObject_ExitGateWithKeys::AppearBossSequence() {
  co_await StopPlayAndLookAt(bossEgg_->GetPosition(), "appearboss");
  co_await bossEgg_->HatchBossSequence(this);
  // Play goes on first while the hero's input stays blocked for another kLookAtBossTime, until the
  // camera has been let go.
  Player::Instance()->RemovePauseGameplayBlocker("appearboss");
  co_await Seconds(kLookAtBossTime);
  CameraManager::Instance()->SendMoveEndEvent();
  Player::Instance()->RemoveInputBlocker("appearboss");
  SetEnable(false);
  exitGate_->CloseTheGate(true);
}

void TileObject_ExitGateWithKeys::OnBossKilled(Ref<TileObject>) {
  exitGate_->OpenTheGate(true);
  SetEnable(true);
  bossbuttcrawlerKilled_ = true;
}

Sequence TileObject_ExitGateWithKeys::ActionSequence() {
  // Outside the talk quest this ends at once, and the key conversation of a closed gate runs as a
  // sequence of its own.
  if (!IsTalkQuestCurrent()) co_return OnStandardGateTouchAction();
  const Ref<Character_DuckExplain> duck = Character_DuckExplain::CreateNearHero();
  duck->ChangeState(Character_DuckExplain::State::AfterTalkWithGate);
  co_await duck->WaitTillHidden();
  QuestManager::GetQuestWith(QuestId::kTalkWithGate)->OnStartConversationQuest(this);
}

void TileObject_ExitGateWithKeys::OnStandardGateTouchAction() {
  if (state == State::Closed) Start(ActionKeySequence());
}

Sequence TileObject_ExitGateWithKeys::ActionKeySequence() {
  const Ref<Player> hero = Player::Instance();
  hero->PlayerStopMove(true);
  hero->AddInputAndPauseBlocker("gateaction");
  StartStateConversation();
  co_await ConversationObject::WaitForConversation();
  hero->RemoveInputAndPauseBlocker("gateaction");
}

StoredKeys TileObject_ExitGateWithKeys::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject_StartExit::GetSerializedDictionary(tile);
  // DeserializeFromDictionary reads the same key. If the two differed, the kill would be lost on
  // loading and the egg could come back while the quest is current.
  keys.Write("bossbuttcrawlerKilled", bossbuttcrawlerKilled_);
  return keys;
}

void TileObject_ExitGateWithKeys::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject_StartExit::DeserializeFromDictionary(data);
  data.Read("bossbuttcrawlerKilled", bossbuttcrawlerKilled_);
}

}  // namespace grubbin
