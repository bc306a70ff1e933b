/*
 * Carries an item from its drop to the hero's inventory. A drop flies in an arc to where the item
 * stands; CollectMe then starts a flight that follows the hero, and on arrival the virtual
 * OnCollectItem hands over the goods. The flags dropInProgress, collectMeInProgress and
 * isCollected keep a drop or a collection from starting twice, and generation resets them. Quests
 * are told when the pull starts, when the item is collected and when a drop ends.
 */
#include "chamber_objects/item.h"

#include "chamber_objects/drop_items_settings.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/big_particle_sparkle.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_interface.h"
#include "interface/particles_manager.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

constexpr float kRestingScale = 0.75f;
constexpr float kBobAmplitude = 0.066f;
constexpr float kBobSpeed = 6;
constexpr float kMagnetAcceleration = 32;
constexpr float kMagnetTopSpeed = 16;
constexpr float kMagnetReach = 0.8f;
constexpr int kFlyingSortingOrder = 1;
constexpr float kRestBeforeDrag = 0.25f;

}  // namespace

void Item::Describe(Fields& fields) {
  TileObject::Describe(fields);
  fields("itemIcon", itemIcon);
  fields("iconScale", iconScale);
  fields("idleScalingAnimation", idleScalingAnimation);
  fields("refreshFartPanelAfterCollect", refreshFartPanelAfterCollect);
  fields("canBeAddedToInventory", canBeAddedToInventory);
  fields("canBeSaved", canBeSaved);
  fields("overrideItemId", overrideItemId);
  fields("overrideItemCount", overrideItemCount);
  fields("exchangeForACoinDividedByBase", exchangeForACoinDividedByBase);
  fields("dropType", dropType);
}

void Item::OnItemAwake() {
  if (idleScalingAnimation) onUpdateVisibleOnly.Add(this, &Item::OnIdleAnimationUpdate);
  onGenerated.Add(this, &Item::OnGeneratedDelegate);
  // A random starting phase keeps items that lie side by side from bobbing in step.
  animTime_ = Random::Range(0.0f, kTwoPi);
}

void Item::OnGeneratedDelegate() {
  // Unless its template says otherwise, it lies on the ground as it shows in the inventory.
  if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer(); !renderer->sprite) renderer->sprite = itemIcon;
  SetVisible(true);
  isCollected = collectMeInProgress = dropInProgress = false;
  // The name is kept because the sparks can be stopped only by it.
  if (IsTileObjectSparking(false)) itemSparksName_ = StartSparking(*this);
}

void Item::OnIdleAnimationUpdate() {
  animTime_ += kBobSpeed * kFrameTime;
  // What the width loses the height gains: at the peak the scale is 0.684 by 0.816, at rest 0.75
  // by 0.75.
  const float stretch = kBobAmplitude * std::sin(animTime_);
  SetScale({kRestingScale - stretch, kRestingScale + stretch});
}

bool Item::IsTileObjectSparking(bool forContainer) const {
  // Story items and gems sparkle through their container as well; a collectable does so just when
  // it lies in the open.
  return dropType == DropType::Story || dropType == DropType::Gem ||
         (dropType == DropType::Collectable && !forContainer);
}

std::string Item::StartSparking(TileObject& sparkling) const {
  // The counter is shared by all items, so each sequence has its own name, such as item_sparks_0
  // and item_sparks_1, and stopping one leaves the others alone.
  std::string name = fmt::format("item_sparks_{}", (*itemSparksCounter_)++);
  ParticlesManager::Instance()->CreateParticleSequenceSparks(name, false, &sparkling.GetNode(), &sparkling,
                                                             BigParticle_Sparkle::GetSequenceRadiusRange(),
                                                             BigParticle_Sparkle::GetSequenceIntervalRange(), dropType);
  return name;
}

void Item::StopSparking(TileObject& sparkling, std::string& sparksName) {
  if (!sparksName.empty()) ParticlesManager::Instance()->StopParticleSequence(&sparkling, sparksName);
  // With the name cleared, stopping a second time does nothing.
  sparksName.clear();
}

bool Item::IsInRangeOfPlayer() {
  const Ref<Player> hero = Player::Instance();
  return Distance(hero->GetPosition(), GetPosition()) < hero->distanceToGrabItem;
}

void Item::CollectMe() {
  if (!collectMeInProgress && !isCollected) Start(CollectSequence());
}

Sequence Item::CollectSequence() {
  // Both flags are set before the flight, so isCollected does not yet mean that the hero has the
  // item. It stays true afterwards and bars a second collection.
  isCollected = collectMeInProgress = true;
  const int sortingOrder = std::exchange(GetSpriteRenderer()->sortingOrder, kFlyingSortingOrder);
  if (const Ref<Quest> quest = QuestManager::GetCurrentQuest()) quest->OnStartMagnetDragItem(this);

  co_await MagnetToPlayerSequence(nullptr, this, "");
  GetSpriteRenderer()->sortingOrder = sortingOrder;
  // The animation is started before OnCollectItem, in which some kinds mark the item dead.
  PlayerUserInterface::Instance()->StartCollectAnimation(this);
  OnCollectItem();
  // The quest is fetched again, as the current one may have changed during the flight.
  if (const Ref<Quest> quest = QuestManager::GetCurrentQuest()) quest->OnCollectItem(this);
  collectMeInProgress = false;
}

Sequence Item::MagnetToPlayerSequence(Ref<Node> sceneObject, Ref<TileObject> tileObject, std::string ignoreBlocker) {
  // An item waits at least one frame and then until it may be collected, which covers one that is
  // still dropping. A bare node without a tile object sets off at once.
  if (tileObject && tileObject->myItem) {
    co_await NextFrame();
    co_await Until([item = tileObject->myItem] { return item->CanBeCollected(); });
  }

  const Ref<Player> hero = Player::Instance();
  // At least one of the two must be given; the node wins if both are.
  const Ref<Node> moved = sceneObject ? sceneObject : &tileObject->GetNode();
  float speed = 0;
  float distance = 0;
  do {
    const float dt = hero->GetDeltaTime(tileObject, ignoreBlocker);
    // The hero's position is read anew each frame, so the pull follows him as he walks. The first
    // step has no speed and moves nothing.
    moved->SetPosition(moved->Position() + Normalized(hero->GetPosition() - moved->Position()) * speed * dt);
    distance = Distance(hero->GetPosition(), moved->Position());
    // Top speed is reached after half a second, 16 / 32. A step of 0.02 seconds then covers 0.32,
    // less than the reach of 0.8 that ends the flight.
    speed = std::min(speed + kMagnetAcceleration * dt, kMagnetTopSpeed);
    co_await NextFrame();
  } while (distance > kMagnetReach);
}

void Item::OnCollectItem() {
  StopOwnSparks();
  // The count applies just together with an override id: a count of 5 without an id still gives
  // one item.
  const int count = overrideItemId.empty() ? 1 : overrideItemCount;
  Player::AddItemToInventory(GetItemId(), count);
  Player::Instance()->PostCollectItem(this, count, true);
  IngameInterface::Instance()->RefreshButtonPoopNumberText();
  if (refreshFartPanelAfterCollect) IngameFartsPanel::Instance()->PostponeRefreshFartButons();
}

void Item::StartDropAnimation(Ref<TileObject> droppedFromTileObject, Vec2 fromPosition, bool dragToPlayer) {
  if (!dropInProgress) Start(DropSequence(droppedFromTileObject, fromPosition, dragToPlayer));
}

Sequence Item::DropSequence(Ref<TileObject> droppedFromTileObject, Vec2 fromPosition, bool dragToPlayer) {
  dropInProgress = true;
  // The landing point is read before the arc moves the item, so the item must already stand where
  // it is to land.
  co_await DropItemsSettings::ArcSequence(this, fromPosition, GetNode().Position3());
  PlaySound("fall");
  if (dragToPlayer) {
    co_await Seconds(kRestBeforeDrag);
    // The drop still counts as in progress here, so the flight holds in MagnetToPlayerSequence
    // until the flag is cleared below.
    CollectMe();
  }
  if (const Ref<Quest> quest = QuestManager::GetCurrentQuest()) quest->OnDropItem(this, droppedFromTileObject);
  dropInProgress = false;
}

}  // namespace grubbin
