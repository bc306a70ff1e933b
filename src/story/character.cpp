/*
 * Gives story figures their shared behaviour: a stored first-talk flag, a facing rule, a quest
 * mark, and short ways into conversations and animations. `OnCharacterAwake` attaches the facing
 * and the mark as updates that run only while visible, and a figure that skips it gets neither. By
 * default the mark depends on `firstTalkDone`, so finishing the first talk also ends the mark.
 */
#include "story/character.h"

#include "chamber_objects/items_dropper.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "story/conversation_manager.h"
#include "story/staging.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kFirstTalkKey = "firstTalkDone";
constexpr float kMarkCooldown = 0.2f;

bool IsPlayInterrupted() {
  return CameraManager::Instance()->moveInProgress || World::Instance()->IsConversationInProgress() ||
         Player::Instance()->IsGamePlayPaused() || IsFading() || !IngameInterface::Instance()->IsInterfaceVisible();
}

}  // namespace

void Character::Describe(Fields& fields) {
  StateMachineTileObject::Describe(fields);
  fields("rotationType", rotationType);
  fields("meshQuest", meshQuest);
}

StoredKeys Character::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = StateMachineTileObject::GetSerializedDictionary(tile);
  keys.Write(kFirstTalkKey, firstTalkDone);
  return keys;
}

void Character::DeserializeFromDictionary(const StoredKeys& data) {
  StateMachineTileObject::DeserializeFromDictionary(data);
  data.Read(kFirstTalkKey, firstTalkDone);
}

void Character::OnCharacterAwake() {
  onUpdateVisibleOnly.Add(this, &Character::OnRotationUpdateDelegate);
  // A figure without a mark never gets the second delegate, which is why that one uses `meshQuest`
  // unchecked.
  if (!meshQuest) return;
  onUpdateVisibleOnly.Add(this, &Character::OnQuestMeshDelegate);
  meshQuest->SetActive(false);
}

void Character::RotateTowards(Vec2 point) { GetAnimationFramework()->SetFlipX(point.x < GetPosition().x); }

void Character::OnRotationUpdateDelegate() {
  if (rotationType == RotationType::None) return;
  const bool facesHero =
      rotationType == RotationType::TowardsPlayerAlways || !ConversationManager::IsEndOfConversation();
  // Its own position is never left of itself, so outside a conversation this turns the figure back
  // to its unflipped side.
  RotateTowards(facesHero ? Player::Instance()->GetPosition() : GetPosition());
}

void Character::OnQuestMeshDelegate() {
  // Each interrupted update refills the timer, so the mark returns only after 0.2 seconds of
  // undisturbed play: with frames of 0.02 seconds, after about ten updates.
  cooldownTimer_ = IsPlayInterrupted() ? kMarkCooldown : cooldownTimer_ - kFrameTime;
  meshQuest->SetActive(cooldownTimer_ <= 0 && IsVisible() && !IsDead() && CanShowExplanationMark());
  meshQuest->SetLocalPosition(Globals::GetTutorialHandLocalPosition(1));
}

void Character::Disabled() {
  // The result is not awaited, so the figure vanishes within this same call.
  Kill();
  Vanish();
}

void Character::Talk(std::vector<std::string> entries, ConversationOptions options) {
  World::Instance()->StartConversation(std::make_shared<std::vector<std::string>>(std::move(entries)), this,
                                       std::move(options));
}

void Character::Loop(std::string_view animation, int track) { Staging::Loop(this, animation, track); }

Wait Character::PlayThrough(std::string_view animation, int track) {
  return Staging::PlayThrough(this, animation, track);
}

void Character::DropOwnTable(float delay) {
  if (itemsDropper) itemsDropper->DropItems({.delay = delay});
}

void Character::Vanish() {
  SetEnable(false);
  SetVisible(false);
  SetBlocking(false);
}

}  // namespace grubbin
