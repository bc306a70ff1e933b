/*
 * Runs the gates, exits and portals through which the hero enters and leaves a chamber. Loading
 * restores the used keys, and generation then derives the gate's state from them, or from a
 * completed quest. A touch tries the hero's keys on a closed gate and starts the exit on an open
 * one that has a link. Portals also grow, breathe and shrink through progress values that their
 * update turns into a scale. Sequences that hold the hero's input must release it under the same
 * name.
 */
#include "world/tile_object_start_exit.h"

#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "core/input_manager.h"
#include "core/message_text_infos_manager.h"
#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "story/quest_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kKeyInterval = 0.8f;

constexpr std::string_view kCarrotId = "Items/Carrot";
constexpr int kHelpingCarrots = 3;
constexpr float kHelpingCarrotsDelay = 2;
constexpr int kHelpingCarrotsDistance = 2;

constexpr float kPortalGrowTime = 0.33f;
constexpr float kPortalLingerTime = 1.5f;
constexpr float kPortalBreathSpeed = 6;
constexpr float kPortalBreathDepth = 0.066f;

// Saving and loading share this name; changing it would make the flags in existing saves read as
// unused.
std::string KeyFlagName(int slot) { return fmt::format("keysUsed{}", slot); }

}  // namespace

void TileObject_StartExit::Describe(Fields& fields) {
  TileObject::Describe(fields);
  fields("openTextKey", openTextKey);
  fields("closeTextKey", closeTextKey);
  fields("spriteOpen", spriteOpen);
  fields("spriteClose", spriteClose);
  fields("isStartPoint", isStartPoint);
  fields("isTownfart", isTownfart);
  fields("exitLockedInThisVersion", exitLockedInThisVersion);
  fields("synchroniseBlockingWithSate", synchroniseBlockingWithSate);
  fields("openOnStartWhenQuestCompletedId", openOnStartWhenQuestCompletedId);
  fields("keysList", keysList);
  fields("showAfterKeyUsed", showAfterKeyUsed);
  fields("hideAfterKeyUsed", hideAfterKeyUsed);
  fields("state", state);
  fields("changeSceneOnExit", changeSceneOnExit);
  fields("linkId", linkId);
  fields("nextChamberName", nextChamberName);
}

void TileObject_StartExit::OnLoaded(std::string_view contentPath) {
  TileObject::OnLoaded(contentPath);
  // ShowUsedKeys indexes the key flags by decoration slot, so more decorations than keys would
  // read past the end. Fewer are fine: those keys simply have nothing to show or hide.
  if (std::max(showAfterKeyUsed.size(), hideAfterKeyUsed.size()) > keysList.size()) {
    throw std::runtime_error("shows or hides more things than it has keys");
  }
}

void TileObject_StartExit::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &TileObject_StartExit::OnGeneratedDelegate);
  spriteOpen.Preload();
  spriteClose.Preload();
  if (!isTownfart) return;
  onUpdateVisibleOnly.Add(this, &TileObject_StartExit::WobbleTownfart);
  onSceneStart.Add(this, &TileObject_StartExit::TownfartDisappearAnimation);
  onSceneExit.Add(this, &TileObject_StartExit::TownfartDisappearAnimation);
}

// Links are compared in lower case, so comparisons have to go through this getter and not the raw
// field.
std::string TileObject_StartExit::GetLinkId() const { return ToLower(linkId); }
std::string TileObject_StartExit::GetNextChamberName() const { return ToLower(nextChamberName); }
Vec2 TileObject_StartExit::GetExitPosition() const { return GetMarkerPosition("ExitPosition"); }
Vec2 TileObject_StartExit::GetFadeOutPosition() const { return GetMarkerPosition("FadeOutPosition"); }

Vec2 TileObject_StartExit::GetMarkerPosition(std::string_view name) const {
  if (const Ref<Node> marker = GetHelperWith(name)) return marker->Position();
  // The exit has already taken his input by then, so it goes on from its own place rather than stop.
  ReportProblem("{} has no marker \"{}\"", elementId, name);
  return GetPosition();
}

void TileObject_StartExit::OnGeneratedDelegate() {
  OnGenerateGate();
  // Every save writes a new save point, so an old one must not be written too.
  if (GetLinkId() == kSaveLink) ignoreDuringChamberSaving = true;
}

void TileObject_StartExit::OnGenerateGate() {
  SetEnable(true);
  animTime_ = startAnimTime_ = removeProgress_ = 0;
  // Sets the small starting scale at once, without waiting for the first update.
  if (isTownfart) WobbleTownfart();

  // Flags restored from a save survive this; a fresh gate gets false for each key.
  keysUsed.resize(keysList.size());
  // With no keys, no flag is false and UpdateState would open the gate, so a keyless one keeps its
  // own state. With keys, the flags overrule the stored state.
  if (!keysList.empty()) {
    ShowUsedKeys();
    UpdateState(true);
  }
  OnGenerateGateExtended();

  // Comes after the keys, so a completed quest opens the gate even if some are unused.
  if (!openOnStartWhenQuestCompletedId.empty() && QuestManager::IsCompleted(openOnStartWhenQuestCompletedId)) {
    state = State::Open;
  }
  if (state == State::Open) OpenTheGate(false);
}

void TileObject_StartExit::ShowUsedKeys() {
  for (int slot = 0; slot < Count(showAfterKeyUsed); ++slot) showAfterKeyUsed[slot]->SetActive(keysUsed[slot]);
  for (int slot = 0; slot < Count(hideAfterKeyUsed); ++slot) hideAfterKeyUsed[slot]->SetActive(!keysUsed[slot]);
}

void TileObject_StartExit::UpdateState(bool onGenerated) {
  const bool allUsed = !Contains(keysUsed, false);
  // In play, nothing happens unless the state changes: with flags true and false on a closed gate,
  // the gate stays as it is. On generation the state is applied regardless, so that the look
  // matches it.
  if (!onGenerated && allUsed == (state == State::Open)) return;
  if (allUsed) {
    OpenTheGate(!onGenerated);
  } else {
    CloseTheGate(false);
  }
}

void TileObject_StartExit::OpenTheGate(bool withAnimation) {
  canSendPoopsOnMe = false;
  for (const Ref<Node>& decoration : showAfterKeyUsed) decoration->SetActive(false);
  for (const Ref<Node>& decoration : hideAfterKeyUsed) decoration->SetActive(false);
  SetState(State::Open, spriteOpen, withAnimation);
}

void TileObject_StartExit::CloseTheGate(bool withAnimation) { SetState(State::Closed, spriteClose, withAnimation); }

void TileObject_StartExit::SetState(State newState, const Sprite& look, bool withAnimation) {
  state = newState;
  // Without a sprite for the new state, the current one stays.
  if (look) GetSpriteRenderer()->sprite = look;
  if (withAnimation) StartSquashingOnExit();
  if (synchroniseBlockingWithSate) SetBlocking(state == State::Open);
}

void TileObject_StartExit::StartSquashingOnExit() {
  StartSquashing();
  PlaySound("exit");
}

void TileObject_StartExit::UseKey(int slot) {
  // Needs one flag per key, as generation and loading provide; a slot outside them throws.
  keysUsed.at(slot) = true;
  StartThrillingOnHurt();
  if (slot < Count(showAfterKeyUsed)) showAfterKeyUsed[slot]->SetActive(true);
  PlaySoundOpen();
  Player::ConsumeItem(keysList[slot]->elementId, 1, true);
}

void TileObject_StartExit::OnTouchAction() {
  // The order of the tests matters: a locked exit only shows its message, whatever its state or
  // keys. An open exit without a link does nothing.
  if (exitLockedInThisVersion) {
    MessageTextInfosManager::Instance()->ShowInfo("log_exitlockedinthisversion");
  } else if (state == State::Closed) {
    Start(KeySequence());
  } else if (!linkId.empty()) {
    Start(ExitSequence());
  }
}

Sequence TileObject_StartExit::KeySequence() {
  const Ref<Player> hero = Player::Instance();
  hero->PlayerStopMove(true);
  hero->AddInputAndPauseBlocker("keys");
  for (int slot = 0; slot < Count(keysList); ++slot) {
    // The count is read afresh for each slot, so two slots that want the same item need two of it.
    // Keys used here stay used even if others are missing, and the hero can bring the rest later.
    if (keysUsed[slot] || Player::HowManyItemsCollected(keysList[slot]->elementId) < 1) continue;
    UseKey(slot);
    co_await Seconds(kKeyInterval);
  }
  if (!keysList.empty()) UpdateState(false);
  // Follows UpdateState, so that the text fits the new state: a gate just opened by its last key
  // speaks its open text. An empty text key starts no conversation.
  StartStateConversation();
  hero->RemoveInputAndPauseBlocker("keys");
}

void TileObject_StartExit::StartStateConversation() {
  const std::string& name = state == State::Closed ? closeTextKey : openTextKey;
  if (!name.empty()) World::Instance()->StartConversation(name, this);
}

void TileObject_StartExit::OnStartWithThisStartExit() {
  // Coming in through a breakable exit breaks it.
  if (canBeHurt) Kill({}, kStoredDeath);

  const Ref<World> world = World::Instance();
  const std::string link = GetLinkId();
  if (!isTownfart && link == kTownfartLink) {
    const Vec2 underHero = World::GetPositionAlignedToTiles(Player::Instance()->GetPosition());
    world->CreateTileObjectIngame(underHero, kTownfartId).As<TileObject_StartExit>()->TownfartDisappearAnimation();
    DropHelpingCarrots();
  }
  if (world->myChamberLow->chamberId == kTownChamberId && (link == kStartLink || link == kSaveLink)) {
    DropHelpingCarrots();
  }
}

void TileObject_StartExit::DropHelpingCarrots() {
  const Ref<Player> hero = Player::Instance();
  // Meant for a hero on a gamepad who has no poops and fewer than 3 carrots. The drop is not
  // topped up to 3 but adds 3, so a hero with 2 can end up with 5.
  if (InputManager::Instance()->inputType != InputType::Pad || !hero->myPoops.empty()) return;
  if (Player::HowManyItemsCollected(kCarrotId) >= kHelpingCarrots) return;
  hero->itemsDropper->DropItems({.delay = kHelpingCarrotsDelay,
                                 .itemIds = ItemIds(kHelpingCarrots, std::string(kCarrotId)),
                                 .minDistance = kHelpingCarrotsDistance,
                                 .dragToPlayer = true});
}

void TileObject_StartExit::WobbleTownfart() {
  startAnimTime_ = StepProgress(startAnimTime_, kPortalGrowTime);
  animTime_ += kFrameTime * kPortalBreathSpeed;
  const float breath = kPortalBreathDepth * std::sin(animTime_);
  // Width and height breathe in opposite directions, by up to 0.066. The sine factor is 0 for a
  // new portal and 1 for a grown one; halfway through removal it is sin(pi/4), about 0.71, and at
  // the end 0 again.
  SetScale(Vec2(1 - breath, 1 + breath) * std::sin(startAnimTime_ * (1 - removeProgress_) * kPi / 2));
}

Sequence TileObject_StartExit::RemoveTownfartSequence() {
  const Ref<Player> hero = Player::Instance();
  hero->AddInputAndPauseBlocker("remove_townfart");
  removeProgress_ = 0;
  // Keeps a save made during the farewell from storing a portal that is about to vanish. The flag
  // is cleared only after the portal has left the world.
  ignoreDuringChamberSaving = true;
  SetEnable(false);
  co_await Seconds(kPortalLingerTime);

  PlaySoundClose();
  while (removeProgress_ < 1) {
    // Only advances the progress; WobbleTownfart does the actual shrinking from it. With the wait
    // before it, the removal takes about 1.83 seconds.
    removeProgress_ = StepProgress(removeProgress_, kPortalGrowTime);
    co_await NextFrame();
  }
  DestroyTileObjectFromWorld();
  ignoreDuringChamberSaving = false;
  hero->RemoveInputAndPauseBlocker("remove_townfart");
}

Sequence TileObject_StartExit::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  options.stopSounds = true;
  co_await TileObject::PlayDeadSequence(perpetrator, options);
  // Breaking the exit opens it instead of ending its use. This has to follow the base sequence,
  // and a silent death skips the squash and its sound.
  OpenTheGate(!options.silentMode);
  SetEnable(true);
  if (isBlocking) SetBlocking(true);
}

StoredKeys TileObject_StartExit::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject::GetSerializedDictionary(tile);
  keys.Write("state", state);
  keys.Write("enterCounter", enterCounter);
  keys.Write("exitLockedInThisVersion", exitLockedInThisVersion);
  keys.Write("linkId", GetLinkId());
  keys.Write("keysUsedCount", Count(keysUsed));
  for (int slot = 0; slot < Count(keysUsed); ++slot) keys.Write(KeyFlagName(slot), static_cast<bool>(keysUsed[slot]));
  keys.Write("nextChamberName", GetNextChamberName());
  return keys;
}

void TileObject_StartExit::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject::DeserializeFromDictionary(data);
  data.Read("state", state);
  data.Read("enterCounter", enterCounter);
  data.Read("exitLockedInThisVersion", exitLockedInThisVersion);
  data.Read("linkId", linkId);
  data.Read("nextChamberName", nextChamberName);
  keysUsed.clear();
  // Goes by the present key list and not by the saved count: with 3 keys and flags saved for 2,
  // the third starts unused. Clearing first keeps a repeated load from appending.
  for (int slot = 0; slot < Count(keysList); ++slot) keysUsed.push_back(data.ReadOr(KeyFlagName(slot), false));
}

}  // namespace grubbin
