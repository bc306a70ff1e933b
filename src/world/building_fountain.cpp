/*
 * Runs a fountain around one flag, `dead`, which decides between the clean and the dirty mesh, the
 * colour of the water particles and whether a drink hurts. Generation sets the flag, and a touch
 * starts `HealSequence`, which blocks input, waits for talk and camera to end, and then heals the
 * hero. `healInProgress_` spans that whole sequence, so drinks never overlap.
 */
#include "world/building_fountain.h"

#include "core/animation_framework.h"
#include "core/sounds_for_tile_object.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_interface.h"
#include "interface/particles_manager.h"
#include "story/conversation_manager.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

constexpr float kDrinkTime = 0.3f;
constexpr int kDirtyWaterDamage = 2;

}  // namespace

void Building_Fountain::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("cleanMeshSceneObject", cleanMeshSceneObject_);
  fields("dirtyMeshSceneObject", dirtyMeshSceneObject_);
  fields("helperWaterPosition", helperWaterPosition_);
  fields("waterParticleInterval", waterParticleInterval_);
  fields("cleanWaterColor", cleanWaterColor_);
  fields("dirtyWaterColor", dirtyWaterColor_);
  fields("elfCastleFountain", elfCastleFountain_);
}

void Building_Fountain::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, &Building_Fountain::OnGeneratedDelegate);
  onUpdateVisibleOnly.Add(this, &Building_Fountain::OnUpdateDelegate);
}

void Building_Fountain::OnGeneratedDelegate() {
  // Written in both directions: a fountain outside the castle is set to clean here. The mesh and
  // the idle sound below depend on the result, so this comes first.
  dead = elfCastleFountain_ && !QuestManager::IsCompleted(QuestId::kDirtyWater);
  if (elfCastleFountain_) SetEnable(false);
  UpdateFountaineState();
  if (IsFountainClean()) PlaySound("idle", true);
}

void Building_Fountain::ShowWater(bool clean) {
  cleanMeshSceneObject_->SetActive(clean);
  dirtyMeshSceneObject_->SetActive(!clean);
}

void Building_Fountain::OnUpdateDelegate() {
  // `time_` starts at 0, so the first update already makes a particle. After that one follows
  // whenever the interval has run out.
  if ((time_ -= kFrameTime) >= 0) return;
  time_ = waterParticleInterval_;
  ParticlesManager::Instance()->CreateParticleAt("Particles/FountainWater", helperWaterPosition_->Position3(),
                                                 GetWaterColor());
}

bool Building_Fountain::CanShowExplanationMark() {
  // Only the mark depends on missing hearts. A hero with full hearts can still drink, since a
  // touch does not check them.
  return Player::Instance()->GetHeartsHalves() < Player::Instance()->GetMaxHeartsHalves();
}

void Building_Fountain::OnTouchAction() {
  // `dead` is handed over by value, so the state of the water at the touch decides about the
  // damage, even if it changes during the waits.
  if (!healInProgress_ && !elfCastleFountain_) Start(HealSequence(dead));
}

Sequence Building_Fountain::HealSequence(bool dirty) {
  const Ref<Player> hero = Player::Instance();
  firstTalkDone = true;
  healInProgress_ = true;
  hero->AddInputAndPauseBlocker("heal");
  co_await Until(ConversationManager::IsEndOfConversation);
  co_await Until([] { return !CameraManager::Instance()->moveInProgress; });

  hero->PlayerStopMove(false);
  hero->animationFramework->StartAnimation("happy", false, 0, false);
  hero->soundsForObject->Play("drink");
  co_await Seconds(kDrinkTime);

  hero->HealPlayer();
  IngameInterface::Instance()->fartsPanel->ResetFartCooldowns();
  hero->PlayerStopMove(true);
  hero->ResetHeartsHalves();
  // The damage comes after the healing, which could otherwise make up for it.
  if (dirty) hero->GetHurt(kDirtyWaterDamage, this, true);
  hero->RemoveInputAndPauseBlocker("heal");
  healInProgress_ = false;
}

Sequence Building_Fountain::PlayDeadSequence(Ref<TileObject>, DeathOptions) {
  // Sets the flag and looks at its old value in one step, so a second death does nothing.
  // `SetFountainDirty` swaps only the meshes; the particle colour follows `dead`.
  if (std::exchange(dead, true)) co_return;
  SetFountainDirty();
  co_await NextFrame();
}

}  // namespace grubbin
