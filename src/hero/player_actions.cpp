/*
 * Runs the hero's two timed actions, pooping out a companion and picking things up. A poop goes
 * from BeginPooping through a frame loop that fills a progress from 0 to 1, and ends in
 * FinishPooping, whether it was completed or cancelled; the ingredients are spent only there.
 * Items near him are told to come by CollectingUpdate, while the pick-up animation is a separate
 * sequence. The two share poopingInProgress_: a pick-up during a poop plays its sound but leaves
 * the body's animation alone.
 */
#include "hero/player_actions.h"

#include "chamber_objects/item.h"
#include "chamber_objects/recipe.h"
#include "core/animation_framework.h"
#include "core/input_manager.h"
#include "core/sounds_for_tile_object.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/objects_around.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/camera_manager.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "world/layers.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kFirstPoopZoom = -0.8f;
constexpr Vec2 kRestBetweenGroans{1, 2};
// Deflection that counts as a push. Letting go is stricter: the stick must read exactly zero.
constexpr float kPushedStick = 0.1f;
/// In tiles around the hero's.
constexpr int kPickUpRange = 2;

// Full is also the icon's resting state, so FinishPooping sets 1 after a cancelled poop too.
void ShowPoopingProgress(float progress) {
  IngameInterface::Instance()->buttonPoop->spriteRendererIcon->SetFloat("_Progress", progress);
}

bool IsCancelButtonTouched() {
  const auto button = IngameInterface::Instance()->buttonCancelAttack;
  return button->IsEnabled() && button->IsTouchInRadius();
}

}  // namespace

void PlayerActions::Describe(Fields& fields) { fields("firstPoopTime", firstPoopTime); }

void PlayerActions::OnCreated() {
  player_ = GetNode().GetComponent<Player>();
  controls_ = GetNode().GetComponent<PlayerUserInterface>();
}

// The loop waits a frame before its first check, so input from the frame that started the poop
// cannot cancel it. Once progress reaches 1 the cancel test is no longer asked, so completion wins
// over a cancel in the same frame.
Sequence PlayerActions::PoopAnimationSequence(Ref<Recipe> recipeToMake, bool firstPoop) {
  const float poopingTime = controls_->GetThisPoopingTime(firstPoop);
  BeginPooping(firstPoop, poopingTime);
  float progress = 0;
  do {
    co_await NextFrame();
    progress = StepProgress(progress, poopingTime);
    ShowPoopingProgress(progress);
  } while (progress < 1 && !IsPoopingCancelled());
  FinishPooping(recipeToMake, progress >= 1);
}

void PlayerActions::BeginPooping(bool firstPoop, float poopingTime) {
  poopingInProgress_ = true;
  poopingSuccesful = false;
  isCurrentPoopIsFirst_ = firstPoop;
  joystickOnStart_ = Length(InputManager::Instance()->GetAnalogLeftStick(true)) > kPushedStick;
  // Has to be paired with the reset in FinishPooping, which every ending passes through.
  IngameInterface::Instance()->changePoopButton->ignoreInputBlocker = true;

  controls_->StopWalkSound();
  player_->StopBodyAnimations();
  player_->animationFramework->StartAnimation("poop", true);
  player_->soundsForObject->Play("poop", firstPoop, kRestBetweenGroans.x, kRestBetweenGroans.y);
  if (firstPoop)
    CameraManager::Instance()->AdditionalOrthoCameraTo(kFirstPoopZoom, poopingTime,
                                                       CameraManager::OrthoChangeType::Linear, true);
}

// The first poop heeds the cancel button alone. Otherwise a stick at rest from the start cancels
// on a push, as do LT and A. With a stick held at 0.6 from the start, those three are ignored, at
// 0.05 still so; at 0 the flag clears, and a push to 0.2 in a later frame cancels.
bool PlayerActions::IsPoopingCancelled() {
  if (isCurrentPoopIsFirst_) return IsCancelButtonTouched();

  const Ref<InputManager> input = InputManager::Instance();
  if (input->inputType == InputType::TouchJoystick || input->inputType == InputType::Pad) {
    const Vec2 stick = input->GetAnalogLeftStick(true);
    if (!joystickOnStart_) {
      if (Length(stick) > kPushedStick || input->GetLTButton() || input->GetAButton()) return true;
    } else if (stick == Vec2(0)) {
      joystickOnStart_ = false;
      return false;
    }
  }
  return IsCancelledByTouch() || IsCancelButtonTouched();
}

// Only a new press counts, and not one that selected an object or landed on a poop button, since
// those presses have a meaning of their own.
bool PlayerActions::IsCancelledByTouch() const {
  if (InputManager::IsPad() || !InputManager::Instance()->GetClickDown() || controls_->tileObjectSelected) return false;
  const auto isTouched = [](const auto& button) { return button->IsTouchInRadius(); };
  return !isTouched(IngameInterface::Instance()->buttonPoop) &&
         std::ranges::none_of(IngamePoopsPanel::Instance()->GetPanelPoopButtonsList(), isTouched);
}

// Sound, icon and button are restored even for a dead hero, but his animation is then left to the
// death sequence. The recipe is paid for only after MakePoopWith has returned a poop, so a null
// costs nothing.
void PlayerActions::FinishPooping(Ref<Recipe> recipe, bool completed) {
  player_->soundsForObject->Stop("poop");
  ShowPoopingProgress(1);
  IngameInterface::Instance()->changePoopButton->ignoreInputBlocker = false;
  if (!player_->playerDead) {
    if (const Ref<Poop> poop = completed ? controls_->MakePoopWith(recipe, false) : nullptr) {
      poopingSuccesful = true;
      player_->AddPoop(poop);
      OnConsumeItemsFrom(*recipe);
    }
    player_->StopBodyAnimations();
    player_->LoopFacingAnimation("idle");
  }
  poopingInProgress_ = false;
}

// The two lists run in parallel, one count for each ingredient. ConsumeItem takes at most what he
// holds, so whether he can afford the recipe must be settled beforehand.
void PlayerActions::OnConsumeItemsFrom(const Recipe& recipe) {
  for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
    Player::ConsumeItem(recipe.ingredients[i], recipe.ingredientsCount[i]);
  }
}

void PlayerActions::CollectingUpdate() {
  if (!player_->IsInputEnabled() || !player_->playerTileParent) return;
  for (const Ref<TileObject>& object : ObjectsAround(player_->playerTileParent->GetCell(), kPickUpRange)) {
    const Ref<Item> item = object->myItem;
    // The cheap tests come first; the line of sight is cast only for items that pass them all.
    if (!item || !item->IsEnable() || !item->CanBeCollected() || !item->IsInRangeOfPlayer()) continue;
    if (!Physics::Linecast(item->GetPosition(), player_->GetPosition(), kBlockerMask)) item->CollectMe();
  }
}

// An item that arrives during a running pick-up gets neither animation nor sound from here, as
// both belong to the sequence.
void PlayerActions::StartCollectAnimation(Ref<Item> item) {
  if (!collectInProgress) Start(CollectAnimationSequence(item));
}

Sequence PlayerActions::CollectAnimationSequence(Ref<Item> item) {
  const bool hasOwnSound = item->IsSoundExist("pick");
  if (hasOwnSound) item->PlaySound("pick");
  if (poopingInProgress_ || player_->playerDead) co_return;

  // Set after the early return, so that a skipped animation cannot leave the flag standing.
  collectInProgress = true;
  const bool ordinary = item->dropType == Item::DropType::Regular || item->dropType == Item::DropType::Scroll;
  if (!hasOwnSound) player_->soundsForObject->Play(ordinary ? "collect" : "happy");
  player_->StopBodyAnimations();
  player_->animationFramework->StartAnimation(ordinary ? controls_->GetDirectionAnimationName("collect") : "happy",
                                              false);
  co_await Seconds(player_->animationFramework->GetDurationTime());

  // He may have died or begun a poop during the wait, and their animations must not be replaced.
  if (!player_->playerDead && !poopingInProgress_)
    player_->LoopFacingAnimation(controls_->IsInMove() ? "walks" : "idle");
  collectInProgress = false;
}

}  // namespace grubbin
