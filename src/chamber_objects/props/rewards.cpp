/*
 * Holds two rewards that are given once and then take their object out of play. The observer polls
 * the hero's items in every update and, at the goal, runs a sequence that blocks input, speaks,
 * records the success and removes the observer. The chest starts a conversation when touched, and
 * the answer comes back through an event shared with other conversations, so it has to pick out
 * its own.
 */
#include "chamber_objects/props/rewards.h"

#include "chamber_objects/items_dropper.h"
#include "core/animation_framework.h"
#include "core/input_manager.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "saves/save_slots_manager.h"
#include "story/character_duck_explain.h"
#include "story/conversation_manager.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr std::string_view kDuckToken = "duckappear2";
constexpr int kSocksToFind = 5;
/// In half-hearts.
constexpr int kChestBite = 3;

}  // namespace

void TileObject_AdventureObserver::Describe(Fields& fields) {
  TileObject::Describe(fields);
  fields("adventureId", adventureId);
}

void TileObject_AdventureObserver::OnAwakeAndRegisterDelegates() {
  onUpdateGeneric.Add(this, &TileObject_AdventureObserver::Watch);
}

// `logicLaunched_` is not stored, so an observer read back from these keys watches anew.
StoredKeys TileObject_AdventureObserver::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject::GetSerializedDictionary(tile);
  keys.Write("adventureId", adventureId);
  return keys;
}

void TileObject_AdventureObserver::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject::DeserializeFromDictionary(data);
  data.Read("adventureId", adventureId);
}

void TileObject_AdventureObserver::Watch() {
  if (logicLaunched_ || adventureId != "adventure_christmas") return;
  if (Player::HowManyItemsCollected("Items/Adventure_SockChristmas") < kSocksToFind) return;
  // Set before the start, or the next update would launch the sequence again.
  logicLaunched_ = true;
  Start(DuckAppearSequence("adventure1_christmas_poopduck_socks_give"));
}

Sequence TileObject_AdventureObserver::DuckAppearSequence(std::string text) {
  Player::Instance()->AddInputBlocker(kDuckToken);
  co_await Character_DuckExplain::Say(text);
  // Must name the same token as the blocker added above, or the hero would stay without input.
  Player::Instance()->RemoveInputBlocker(kDuckToken);
  SaveSlotsManager::Instance()->SetAdventumeSuccess(true);
  WorldGenerator::Instance()->RememberWorldAsAChamberLow("Adventure Success");
  // Comes last, as the sequence runs on this very object.
  DestroyTileObjectFromWorld();
}

void TileObject_AdvertisChest::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("conversationKey", conversationKey);
}

void TileObject_AdvertisChest::OnEnviromentAwake() {
  onGenerated.Add(this, [this] {
    if (!dead) animationFramework->StartAnimation("idle", true);
  });
}

void TileObject_AdvertisChest::OnTouchAction() {
  auto& answers = ConversationManager::Instance()->onConversationEvent;
  // The exchange makes this chest the current one and hands back the one before, which stops
  // listening. Touching the same chest twice thus leaves one handler, not two, and one yes gives
  // one reward.
  answers.RemoveAllOf(std::exchange(*currentAdvertisChest_, this));
  answers.Add(this, &TileObject_AdvertisChest::OnConversationEventDelegate);
  World::Instance()->StartConversation(conversationKey, this, {.talkAnimation = "talk", .idleAnimation = "idle"});
}

void TileObject_AdvertisChest::OnConversationEventDelegate(const std::string& answer) {
  // With the key "chest" only "chest_yes" passes; a no, or an answer from another conversation,
  // changes nothing.
  if (answer != conversationKey + "_yes") return;
  if (InputManager::IsPad()) Player::Instance()->GetHurt(kChestBite, nullptr, true);
  AfterAdContunue();
}

void TileObject_AdvertisChest::AfterAdContunue() {
  // The death asks for a drop of its own, which is refused while this one runs.
  itemsDropper->DropItems();
  Kill();
}

}  // namespace grubbin
