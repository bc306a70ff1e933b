/*
 * Runs the hero's frame and keeps what other code asks of him: the blockers of input and play, the
 * tile under him, his tint and his cheers. Blockers are named tokens, and each stays until it is
 * removed by the same name or all are cleared. Moving, facing and pooping are left to the
 * PlayerUserInterface on the same node. Update refreshes the tile before the squad's slots,
 * because the gathering position depends on it.
 */
#include "hero/player.h"

#include "chamber_objects/items_dropper.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "core/input_manager.h"
#include "core/physics_extensions.h"
#include "core/sounds_for_tile_object.h"
#include "economy/inventory_screen.h"
#include "economy/shop_folds_screen.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/host/launch.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "front_end/menu_options_screen.h"
#include "front_end/titlescreen.h"
#include "hero/developer_keys.h"
#include "hero/player_user_interface.h"
#include "hero/trailing_bone.h"
#include "interface/ingame_interface.h"
#include "interface/particles_manager.h"
#include "story/conversation_manager.h"
#include "world/tile_object_interface.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kStunnedToken = "stunned";
constexpr float kDepthOffset = -0.24f;
constexpr Vec2 kInterfaceOffset{0, 1.2f};
constexpr Vec2 kIdleFartInterval{10, 30};
constexpr float kFartSpread = kPi / 6;
constexpr Color kFartColor{0, 1, 0, 1};
// A track apart from track 0, so that a fart plays over the body's animation instead of replacing
// it.
constexpr int kFartTrack = 1;
constexpr float kRestBetweenCheers = 10;

template <class ScreenType>
bool IsShown() {
  // A screen that doesn't exist counts as not shown.
  const Ref<ScreenType> screen = ScreenType::DoesInstanceExist();
  return screen && screen->IsVisible();
}

// The options are asked for through the inventory, which holds the instance used in play, so
// either of the two may be missing.
bool IsOptionsScreenShown() {
  const Ref<InventoryScreen> inventory = InventoryScreen::DoesInstanceExist();
  return inventory && inventory->optionsScreenInstance && inventory->optionsScreenInstance->IsVisible();
}

}  // namespace

void Player::Describe(Fields& fields) {
  fields("distanceToGrabItem", distanceToGrabItem);
  fields("distanceAroundPlayer", distanceAroundPlayer);
  fields("hurtCooldownTime", hurtCooldownTime);
  fields("reanimateFlashingTime", reanimateFlashingTime);
  fields("reanimateCooldownTime", reanimateCooldownTime);
  fields("hurtScreenColor", hurtScreenColor);
  fields("bloodColor", bloodColor);
  fields("myCollider", myCollider);
  fields("animationFramework", animationFramework);
  fields("myLight", myLight);
  fields("bodyBone1", bodyBone1);
  fields("bodyBone2", bodyBone2);
  fields("soundsForObject", soundsForObject);
  fields("meshShadowSceneObject", meshShadowSceneObject);
  fields("tileObjectModificators", tileObjectModificators);
}

void Player::OnCreated() {
  myBody = GetNode().GetComponent<Body>();
  itemsDropper = GetNode().GetComponent<ItemsDropper>();
  // The node must carry this component, because later calls use it without a check.
  controls_ = GetNode().GetComponent<PlayerUserInterface>();
  soundsForObject->myPlayer = this;
  SingletonBehaviour::OnCreated();
}

void Player::OnFirstActive() {
  // Without the interface tileObjectInterface stays null, which is why SetVisible tests it.
  if (IngameInterface::DoesInstanceExist()) {
    tileObjectInterface = TileObjectInterface::CreateInterface(&GetNode(), nullptr, kInterfaceOffset);
  }
  ResetFartTime();
}

void Player::Update() {
  // Without the interface the tile, the fart timer and the tint all stay as they were.
  if (!IngameInterface::DoesInstanceExist()) return;
  if (Launch::Current().developer) ReadDeveloperKeys(*this);
  UpdateHurtHiding();
  UpdateTileUnder();
  UpdateSquadSlots();
  UpdateIdleFart();
  UpdateLook();
  UpdateGlobalOptions();
}

void Player::AddInputAndPauseBlocker(std::string_view blocker) {
  AddInputBlocker(blocker);
  AddPauseGameplayBlocker(blocker);
}

void Player::RemoveInputAndPauseBlocker(std::string_view blocker) {
  RemoveInputBlocker(blocker);
  RemovePauseGameplayBlocker(blocker);
}

// Drops the tokens of every holder, even of one that still needs its block.
void Player::ClearInputAndGameplayPausedBlockers() {
  inputBlockers.Clear();
  gameplayBlokcers.Clear();
}

// Any token pauses play, with three exceptions: the controls ignore blockers, the actor is
// playing, or the ignored token is the only one held. Ignoring "a" lifts the pause when "a" is
// held alone, but not when "a" and "b" are.
bool Player::IsGamePlayPaused(Ref<TileObject> actor, std::string_view ignoreBlocker) const {
  if (gameplayBlokcers.IsEmpty() || controls_->GetIgnoreInputBlockersForMoving()) return false;
  if (actor && TileObject::IsActorPlaying(actor)) return false;
  return ignoreBlocker.empty() || !gameplayBlokcers.HasOnly(ignoreBlocker);
}

// Gives a constant step, or 0 in a pause, so a timer that subtracts it stands still and later goes
// on where it was.
float Player::GetDeltaTime(Ref<TileObject> actor, std::string_view ignoreBlocker) const {
  return IsGamePlayPaused(actor, ignoreBlocker) ? 0 : kFrameTime;
}

void Player::StartStunned() {
  // No timer ends this here; the token stays until StopStunned.
  AddInputBlocker(kStunnedToken);
  PlayerStopMove(true);
}

void Player::StopStunned() { RemoveInputBlocker(kStunnedToken); }

// Depth follows from x and y, so it has to be worked out again for every new place.
Vec3 Player::CalculatePosition3D(Vec2 position) {
  return {position, Tile::CalculateZ(position.x, position.y, kDepthOffset)};
}

void Player::SetPosition(Vec2 position) {
  GetNode().SetPosition3(CalculatePosition3D(position));
  ResetBodyPosition();
}

// After a jump the three trailing bones are put back around the new position. The anus node must
// carry a TrailingBone, since it is used unchecked.
void Player::ResetBodyPosition() {
  for (const Ref<TrailingBone>& bone : {bodyBone1, bodyBone2, GetAnusTransform()->GetComponent<TrailingBone>()}) {
    bone->ResetBoneToStartOffset(GetPosition());
  }
}

void Player::UpdateTileUnder() {
  const Ref<Tile> tile = World::GetTileAtPosition(GetPosition());
  // The old tile changes only when he crosses to another, so it is the tile before this one and
  // not that of the last frame. Either can be null.
  if (tile != playerTileParent) playerTileParentOld = std::exchange(playerTileParent, tile);
  // Kept while he stands on a blocker or off the ground, for GetFreeTileUnder to fall back on.
  if (tile && !tile->IsBlocker()) lastFreeTile_ = tile;
}

// Prefers the tile under him, then the last free one if he stands on a blocker. The result is null
// when neither is free.
Ref<Tile> Player::GetFreeTileUnder() const {
  // A cell may have been emptied or shut since, and its tile given back to its pool.
  const auto isFree = [](const Ref<Tile>& tile) {
    return tile && World::GetTileAtTiledPosition(tile->GetCell()) == tile && !tile->IsBlocker();
  };
  if (isFree(playerTileParent)) return playerTileParent;
  // Off the ground he is where he is, not where he once stood.
  return playerTileParent && isFree(lastFreeTile_) ? lastFreeTile_ : nullptr;
}

Vec2 Player::GetSquadGatheringPosition() const {
  const Ref<Tile> free = GetFreeTileUnder();
  // Formation compares this with GetPosition to see whether to shift its slots, so his own
  // position is returned unchanged unless the fallback tile is in use.
  return free && free != playerTileParent ? free->GetPosition() : GetPosition();
}

Ref<Node> Player::GetHelper(std::string_view name) const { return GetNode().Find("Helpers")->Find(name); }

void Player::PlayerStopMove(bool andStartIdleAnimationAfter) {
  controls_->PlayerUserInterfaceStopMove(andStartIdleAnimationAfter);
}

void Player::MoveWithForce(Vec2 force) { PhysicsExtensions::AddForce(*myBody, force); }

void Player::SetVisible(bool shown) {
  visible = shown;
  animationFramework->SetVisible(shown);
  meshShadowSceneObject->SetActive(shown);
  // Showing him again does not bring these icons back.
  if (!shown && tileObjectInterface) tileObjectInterface->HideAllMeshIcons();
}

void Player::SetLightColor(Color color) { myLight->color = color; }
// Default and greyed mean the light switched on and off; the colour from SetLightColor survives
// both.
void Player::SetDefaultLightColor() { myLight->SetEnabled(true); }
void Player::SetGreyedLightColor() { myLight->SetEnabled(false); }
bool Player::IsGreyedLightColor() const { return !myLight->IsEnabled(); }

void Player::AddColor(std::string_view name, Color color) {
  // White means no tint and is not stored, because it would thin out the average: red with white
  // would give (1, 0.5, 0.5).
  if (color == kWhite) {
    RemoveColor(name);
  } else {
    colors_[name] = color;
  }
}

Color Player::GetColor() const {
  if (colors_.empty()) return kWhite;
  Color sum = kClear;
  for (const auto& [name, color] : colors_) sum = sum + color;
  // Red and blue together give (0.5, 0, 0.5). The alpha is fixed at 1 because UpdateLook puts in
  // the skeleton's own.
  return (sum * (1.0f / Count(colors_))).WithAlpha(1);
}

void Player::UpdateLook() {
  const bool behindScreen = IsShown<ShopFoldsScreen>() || IsShown<InventoryScreen>() || IsOptionsScreenShown();
  // These screens freeze his animation whether or not a blocker pauses play.
  animationFramework->SetTimeScale(behindScreen ? 0 : 1);
  Color& tint = animationFramework->skeleton->color;
  // The alpha is carried over, or each frame would undo what other code has set.
  tint = GetColor().WithAlpha(tint.a);
}

void Player::LoopFacingAnimation(std::string_view name) {
  animationFramework->StartAnimation(controls_->GetDirectionAnimationName(name), true);
}

void Player::StopBodyAnimations() {
  animationFramework->StopAnimations(0, true, true);
  animationFramework->StopAnimations(kFartTrack, true, true);
}

bool Player::IsIdle() const { return animationFramework->GetAnimationName().starts_with("idle"); }

bool Player::IsPooping() const { return controls_->IsPoopingInProgress(); }

void Player::StartHappyAnimation() {
  // The flag stays set through the rest after a cheer, so calls in that time are dropped.
  if (!happyInProgress_ && !controls_->IsInMove() && !IsPooping() && IsIdle()) Start(HappySequence());
}

Sequence Player::HappySequence() {
  happyInProgress_ = true;
  soundsForObject->Play("happy");
  animationFramework->StartAnimation("happy", false);
  co_await Seconds(animationFramework->GetDurationTime());
  // He may have died, set off or begun to poop during the wait, so his state is read again; in
  // death or pooping the present animation is left alone.
  if (!playerDead && !IsPooping()) LoopFacingAnimation(controls_->IsInMove() ? "walks" : "idle");
  // After a cheer of 2 seconds the next can start 12 seconds after the first began.
  co_await Seconds(kRestBetweenCheers);
  happyInProgress_ = false;
}

void Player::ResetFartTime() { fartTimer_ = Globals::RandomFromTheRange(kIdleFartInterval); }

void Player::UpdateIdleFart() {
  // Time counts only while he idles; walking holds the timer without resetting it.
  if (!IsIdle()) return;
  fartTimer_ -= GetDeltaTime();
  // This call draws a new wait of 10 to 30 seconds, or he would fart on every frame from here on.
  if (fartTimer_ < 0) StartFartParticles(false);
}

void Player::StartFartParticles(bool withHorn) {
  ResetFartTime();
  const Ref<Node> anus = GetAnusTransform();
  // The direction runs from the second body bone to the anus, turned at random by up to 30 degrees
  // either way.
  const float angle =
      AngleOf(anus->Position() - bodyBone2->GetNode().Position()) + Random::Range(-kFartSpread, kFartSpread);
  ParticlesManager::Instance()->CreateParticleWithDirection("Particles/Fart", anus->Position3(), DirectionOf(angle),
                                                            kFartColor);
  soundsForObject->Play(withHorn ? "horn" : "fart");
  animationFramework->StartAnimation("fart", false, kFartTrack);
}

void Player::UpdateGlobalOptions() {
  if (!InputManager::IsPad() || !InputManager::Instance()->GetOptionsButton()) return;
  if (IsShown<ShopFoldsScreen>() || !ConversationManager::IsEndOfConversation()) return;
  // A title still on its way to the main menu blocks the options; where there is no title, this
  // test passes.
  if (const Ref<Titlescreen> title = Titlescreen::DoesInstanceExist(); title && !title->startCompleted) return;

  // The input is reset before the screen changes, so that this press is not left for code that
  // reads it afterwards.
  InputManager::Instance()->ResetInputData();
  const Ref<MenuOptionsScreen> options = InventoryScreen::Instance()->optionsScreenInstance;
  if (options->IsVisible()) {
    // Opened from the inventory, it must close back into it, or the inventory would hold play with nothing shown.
    options->CloseInGame();
  } else {
    options->Show(true);
  }
}

}  // namespace grubbin
