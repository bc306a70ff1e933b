/*
 * Moves the hero's half-hearts up and down and takes him through hurt, death, healing and
 * reanimation. GetHurt decides whether a hit counts and starts HurtSequence, which subtracts the
 * damage after the flash and, at zero, passes on to PlayerDead and DeathSequence. ReanimatePlayer
 * later lifts the blocks that the death set. UpdateHurtHiding has to run each frame, since it
 * counts down the timers that IsProtected reads and drives the blinking.
 */
#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "core/input_manager.h"
#include "core/music_manager.h"
#include "core/sounds_for_tile_object.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "hero/effects.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/you_grubbind_screen.h"
#include "story/character_duck_tutorial.h"
#include "world/world.h"

namespace grubbin {
namespace {

// DeathSequence adds this token and ReanimatePlayer removes it, so both must use the same one.
constexpr std::string_view kDeathInputToken = "player_death";
constexpr std::string_view kDeathHudToken = "death";
constexpr float kDeathMusicFade = 0.4f;
constexpr float kWaitForDeathScreen = 0.35f;
constexpr Vec2 kFeetOffset{0, -0.55f};
/// One in so many of each item is lost with a death.
constexpr int kDeathShare = 5;

}  // namespace

void Player::SetHeartsHalves(int halves) {
  hpCurrentHeartsHalves = halves;
  RefreshHeartsRow();
}

void Player::SetMaxHeartsHalves(int halves) {
  hpMaxHeartsHalves = halves;
  RefreshHeartsRow();
}

// Capped at the top only: 5 of 6 halves healed by 3 gives 6.
void Player::HealHeartsHalves(int halves) {
  SetHeartsHalves(std::min(hpMaxHeartsHalves, hpCurrentHeartsHalves + halves));
}

// The fill is passed in halves but the maximum in whole hearts, so 5 of 6 halves goes out as 5 and
// 3. An odd maximum is rounded down.
void Player::RefreshHeartsRow() const {
  IngameInterface::Instance()->SetHPIndicatorTo(hpCurrentHeartsHalves, hpMaxHeartsHalves / 2);
}

void Player::HealPlayer() {
  ResetHeartsHalves();
  Start(HealSequence());
}

Sequence Player::HealSequence() {
  healInProgress = true;
  co_await HealAuraSequence(&GetNode(), kFeetOffset);
  healInProgress = false;
}

// A timer still protects at exactly 0 and is over only below it. Both start at 0, so a new hero is
// protected until UpdateHurtHiding has first counted them down.
bool Player::IsProtected() const {
  return healInProgress || playerDead || hurtInProgress || hurtCooldown_ >= 0 || reanimateCooldown_ >= 0 ||
         !IngameInterface::Instance()->IsInterfaceVisible() || !IsInputEnabled() || IsGamePlayPaused();
}

void Player::GetHurt(int minusHp, Ref<TileObject> byThis, bool forced) {
  if (!forced && IsProtected()) return;
  // The second timer is the one that makes him blink. At the default 0.8 seconds, with blinks of
  // 0.4, he blinks about twice.
  hurtCooldown_ = reanimateCooldown_ = hurtCooldownTime;
  Start(HurtSequence(minusHp, byThis));
}

Sequence Player::HurtSequence(int minusHp, Ref<TileObject> byThis) {
  hurtInProgress = true;
  SpillBlood(GetPosition(), myCollider->Radius(), byThis, bloodColor);
  // While he poops, the poop animation goes on and only the colours show the hit.
  if (!IsPooping()) {
    animationFramework->SetStartPose();
    animationFramework->StartAnimation("death", false);
  }
  CameraManager::Instance()->SetAmbientColor(hurtScreenColor);
  Color& tint = animationFramework->skeleton->color;
  tint.g = tint.b = 0;

  co_await Seconds(reanimateFlashingTime);
  CameraManager::Instance()->SetAmbientColorDefault();
  // The hearts are read after the wait, so healing during the flash still counts. 2 halves less 3
  // gives 0, not -1.
  SetHeartsHalves(std::max(0, hpCurrentHeartsHalves - minusHp));
  if (hpCurrentHeartsHalves > 0) {
    soundsForObject->Play("hurt");
    if (!IsPooping()) LoopFacingAnimation("idle");
  } else if (!playerDead) {
    PlayerDead();
    Globals::SendAnalyticsEvent("playerDied", {{"chamber", World::Instance()->myChamberLow->chamberId},
                                               {"byThis", byThis ? byThis->elementId : "null"}});
  }
  hurtInProgress = false;
}

// Death and pauses freeze the timers. With a flash time of 0.2 a blink is on for 0.2 seconds and
// off for 0.2, then the timer starts again from 0. When the cooldown ends in mid-blink, the last
// state holds until the timer has passed 0.4 and switches it off.
void Player::UpdateHurtHiding() {
  if (playerDead || IsGamePlayPaused()) return;
  hurtCooldown_ -= kFrameTime;
  reanimateCooldown_ -= kFrameTime;

  // A blink that has begun runs to its end.
  const bool blinking = reanimateCooldown_ > 0;
  if (!blinking && reanimateFlashingTimer_ <= 0) return;
  reanimateFlashingTimer_ += kFrameTime;
  if (blinking) SetHurted(reanimateFlashingTimer_ < reanimateFlashingTime);
  if (reanimateFlashingTimer_ > 2 * reanimateFlashingTime) {
    reanimateFlashingTimer_ = 0;
    SetHurted(false);
  }
}

void Player::SetHurted(bool hurted) { animationFramework->skeleton->SetFloat("_Hurted", hurted ? 1 : 0); }

// The flag goes up before the sequence starts, so further unforced hits are dropped at once.
void Player::PlayerDead() {
  playerDead = true;
  Start(DeathSequence());
}

Sequence Player::DeathSequence() {
  deathAnimationInProgress = true;
  PlayerStopMove(false);
  controls_->StopWalkSound();
  AddInputBlocker(kDeathInputToken);
  IngameInterface::Instance()->HideIngameInterface(kDeathHudToken);
  soundsForObject->Play("death");
  Character_DuckTutorial::PlayerDeathHappen();
  MusicManager::Instance()->StopMusic(kDeathMusicFade);
  // UpdateHurtHiding stands still for a dead hero, so a blink caught halfway would otherwise stay
  // on.
  SetHurted(false);
  StopBodyAnimations();

  // Time runs only while no bag is being dropped, so the screen waits for the drop to finish and
  // then 0.35 seconds more. If another animation has taken over meanwhile, "death" is started
  // again.
  for (float wait = kWaitForDeathScreen; wait > 0;) {
    if (animationFramework->GetCurrentAnimation() != "death") animationFramework->StartAnimation("death", false);
    if (!itemsDropper->dropInProgress) wait -= kFrameTime;
    co_await NextFrame();
  }
  YouGrubbindScreen::Instance()->Show();
  deathAnimationInProgress = false;
}

void Player::ReanimatePlayer(int heartHalves) {
  playerDead = false;
  RemoveInputBlocker(kDeathInputToken);
  // He may have died in the mouth of an exit, which hides him and his squad.
  SetVisible(true);
  for (const Ref<Poop>& poop : myPoops) poop->SetVisible(true);

  World::Instance()->SetDefaultLightsColor();
  CameraManager::Instance()->SetAmbientColorDefault();
  LoopFacingAnimation("idle");
  IngameInterface::Instance()->ResetVisibleBlockers();
  IngameInterface::Instance()->ShowIngameInterface("");
  SetHeartsHalves(heartHalves == kAllHearts ? hpMaxHeartsHalves : heartHalves);
  // Protects him as well as making him blink: 2 seconds by default, about five blinks.
  reanimateCooldown_ = reanimateCooldownTime;
}

void Player::DropInventoryOnDeath() {
  ItemIds ids;
  std::vector<int> counts;
  for (const auto& [id, count] : *itemsCollected) {
    const Ref<Item> item = World::Instance()->GetTemplateWithId<Item>(id);
    if (!item || count <= 0) continue;
    if (item->dropType == Item::DropType::Collectable || item->dropType == Item::DropType::Story) continue;
    ids.push_back(id);
    // Whole division with a floor of one: 12 gives 2, and 3 gives 1 rather than 0.
    counts.push_back(std::max(1, count / kDeathShare));
  }
  if (ids.empty()) return;

  // Only what reaches the ground in the bag leaves the inventory.
  if (!itemsDropper->DropItemsOnDeath(ids, counts)) return;
  // Done apart from the loop above, because ConsumeItem removes entries that reach zero and would
  // change the map while it is being walked.
  for (std::size_t i = 0; i < ids.size(); ++i) ConsumeItem(ids[i], counts[i], true);
}

}  // namespace grubbin
