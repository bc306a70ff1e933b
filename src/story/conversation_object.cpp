/*
 * Plays a list of entries as one staged scene. StartConversation notes the speaker and the options
 * and starts ConversationSequence, which waits out a screen fade, hides the HUD, holds play and
 * takes the entries in order. PlayConversation turns the player's input into steps of the
 * ConversationManager's cursor, and NextStepSequence shows the text found there. EndSequence gives
 * back what was held, under the same token, so a playback that never got there would leave the
 * game standing. It also empties the list, which has to be filled anew for each playback.
 */
#include "story/conversation_object.h"

#include "core/animation_framework.h"
#include "core/globals.h"
#include "core/input_manager.h"
#include "core/pool.h"
#include "economy/coin_shop_screen.h"
#include "economy/item_shop_screen.h"
#include "economy/reward_shop_screen.h"
#include "economy/scroll_shop_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/camera_manager.h"
#include "interface/play_state.h"
#include "story/conversation_background.h"
#include "story/conversation_button.h"
#include "story/conversation_manager.h"
#include "story/staging.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "conversation";
constexpr float kReleaseDelay = 0.1f;
/// With wider pieces the layout's step can shrink to nothing.
constexpr float kWidestPiece = 1.5f;

template <class... Screens>
bool IsAnyVisible() {
  // A screen that has no instance counts as closed.
  const auto isVisible = [](const auto& screen) { return screen && screen->visible; };
  return (isVisible(Screens::DoesInstanceExist()) || ...);
}

bool IsShopOpen() {
  return IsAnyVisible<CoinShopScreen, RewardShopScreen, ScrollShopScreen, ItemShopScreen, UpgradeShopScreen>();
}

bool IsQuestion() {
  return ConversationManager::GetCurrentTextType() == ConversationManager::Type::TEXT_WITH_DIRECTION;
}

}  // namespace

Sequence ConversationObject::WaitForConversation() {
  co_await NextFrame();
  co_await Until([] { return !World::Instance()->IsConversationInProgress(); });
}

void ConversationObject::Describe(Fields& fields) {
  fields("richText", richText);
  fields("backgroundTemplate", backgroundTemplate);
  fields("speechContinueSpriteRenderer", speechContinueSpriteRenderer);
  fields("tail", tail);
  fields("mainTransform", mainTransform);
  fields("buttonDirection1", buttonDirection1);
  fields("buttonDirection2", buttonDirection2);
  fields("delayAfter", delayAfter);
}

void ConversationObject::OnLoaded(std::string_view) {
  const float width = backgroundTemplate->GetBounds().Size().x;
  if (width <= 0 || width >= kWidestPiece) throw std::runtime_error("A piece of the cloud must be about 1 wide.");
}

void ConversationObject::OnCreated() {
  backgroundsPool = Pool::CreatePool(backgroundTemplate, mainTransform);
  SetVisible(false);
}

// What a start at the new size would show: the cloud is laid out for each text.
void ConversationObject::OnScreenResized() {
  if (conversationInProgress) PlaceCloud();
}

void ConversationObject::LoadConversationWith(ConversationNames names) {
  conversationNames = std::move(names);
  conversationNamesIndex_ = 0;
}

void ConversationObject::StartConversation(Ref<TileObject> to, ConversationOptions options, bool rotatePlayerTowards) {
  if (rotatePlayerTowards) {
    const auto hero = Player::Instance();
    hero->PlayerStopMove(false);
    std::string direction = "left";
    Globals::SetDirectionName(to->GetPosition() - hero->GetPosition(), direction);
    hero->animationFramework->StartAnimation("idle_" + direction, true);
  }
  conversationWithThisTileObject = to;
  restPosition_ = GetNode().Position();
  options_ = std::move(options);
  // The position is taken now, so the hero will face where the speaker stood at this call, even if
  // it walks off during the fade.
  Start(ConversationSequence(to->GetPosition()));
}

Ref<TileObject> ConversationObject::GetTileObjectDuringConversation() const {
  // What is left of delayAfter counts too: with half a second to go, the speaker is still given
  // after the last text.
  return ConversationManager::IsEndOfConversation() && delayAfter <= 0 ? nullptr : conversationWithThisTileObject;
}

Sequence ConversationObject::ConversationSequence(Vec2 targetPos) {
  // Set ahead of the waits, so that the conversation counts as in progress during the screen fade
  // as well.
  conversationInProgress = true;
  // A cancel requested before this line is lost; it has to come while the playback runs.
  cancelReturnCamera_ = false;
  TileObject::AddActor(conversationWithThisTileObject);
  co_await NextFrame();
  co_await Until([] { return !IsFading(); });

  PlayerUserInterface::Instance()->StartIdleTowardsPosition(targetPos);
  firstSound_ = true;
  HideHud(kToken);
  HoldPlay(kToken);
  if (options_.cameraMovementEnabled) co_await MoveCameraToConversatinTioleObject();
  if (!options_.beforeConversationAnimation.empty()) {
    const auto animation = conversationWithThisTileObject->GetAnimationFramework();
    animation->StartAnimation(options_.beforeConversationAnimation, false);
    co_await Seconds(animation->GetDurationTime());
  }

  SetVisible(true);
  // The count is read again on each turn, so an entry added while the last one plays is still
  // reached. The index is a member because IsLastEntry needs it.
  for (conversationNamesIndex_ = 0; conversationNamesIndex_ < GetConversationsNamesCount(); ++conversationNamesIndex_) {
    // A copy, since adding a name during the waits may move the vector's strings.
    const std::string entry = (*conversationNames)[conversationNamesIndex_];
    co_await (entry.starts_with(kCommandMark) ? PlayCommand(entry) : PlayConversation(entry));
  }
  co_await EndSequence();
}

Sequence ConversationObject::PlayConversation(std::string name) {
  ConversationManager::StartConversation(name);
  // The cursor already stands on the first text, so this call shows it without taking a step.
  co_await NextStepSequence(ConversationManager::kContinue, true);

  while (!ConversationManager::IsEndOfConversation()) {
    if (const std::optional<int> step = ReadInput()) {
      PlayInterfaceSound("click");
      co_await NextStepSequence(*step, false);
      // Cleared after the step and its fades, so a tap made meanwhile cannot answer the next
      // question.
      buttonDirection1->ResetClick();
      buttonDirection2->ResetClick();
    }
    co_await NextFrame();
  }

  HideSpeechContinue();
  // The last entry's cloud is left to EndSequence, which first returns the speaker to its idle
  // pose and runs the callback.
  if (!IsLastEntry()) co_await FadeOutBackgroundsAnimation();
}

std::optional<int> ConversationObject::ReadInput() {
  const auto input = InputManager::Instance();
  if (IsQuestion()) {
    const bool pad = InputManager::IsPad();
    // The second answer is tested first, so it wins if both are given in the same frame.
    if (pad ? input->GetBButton() : buttonDirection2->clicked) return 1;
    if (pad ? input->GetAButton() : buttonDirection1->clicked) return 0;
    return std::nullopt;
  }
  // The first tap only finishes the typing.
  if (!input->GetClickDown() || std::exchange(typingInProgress, false)) return std::nullopt;
  return ConversationManager::kContinue;
}

Sequence ConversationObject::NextStepSequence(int direction, bool first) {
  // The cursor moves before the old answers fade, so the checks below already speak of the new
  // text.
  if (!first) ConversationManager::TakeANextStep(direction);
  co_await DirectionFadeOutAnimationSequence(direction);
  if (ConversationManager::IsEndOfConversation()) co_return;

  const float cloudWidth = UpdateTextAndBackground(IsQuestion());
  // Started without waiting, so that input is read while the figure talks.
  Start(TalkAnimationSequence());
  if (IsQuestion()) Start(DirectionFadeInAnimationSequence(cloudWidth));
}

Sequence ConversationObject::EndSequence() {
  // Kept in a local, so that the actor removed after the waits is the one that spoke here, even if
  // the member changes meanwhile.
  const Ref<TileObject> speaker = conversationWithThisTileObject;
  if (const auto animation = speaker->GetAnimationFramework()) {
    animation->StopAnimations(0, false, true);
    animation->SetStartPose();
    if (!options_.idleAnimation.empty()) animation->StartAnimation(options_.idleAnimation, true);
  }
  // The loop over the entries is over by now: a name that the callback adds to the list is not
  // played, and is cleared below.
  if (options_.onConversationEnded) Guarded(options_.onConversationEnded);

  co_await FadeOutBackgroundsAnimation();
  SetVisible(false);
  for (; delayAfter > 0; delayAfter -= kFrameTime) co_await NextFrame();
  // If a shop is open by now, the camera, the HUD and play stay held until it closes.
  co_await Until([] { return !IsShopOpen(); });
  if (!cancelReturnCamera_ && options_.cameraMovementEnabled) Staging::ReleaseCamera();
  co_await Seconds(kReleaseDelay);

  TileObject::RemoveActor(speaker);
  ReleasePlay(kToken);
  ShowHud(kToken);
  conversationNames->clear();
  // Falls last, so whoever waits for it finds this hold released and the list empty.
  conversationInProgress = false;
}

Sequence ConversationObject::MoveCameraToConversatinTioleObject() {
  const Ref<Node> point = conversationWithThisTileObject->GetHelperWith("ConversationCameraPoint");
  const auto camera = CameraManager::Instance();
  // A speaker may have a helper node that marks where the camera should look; otherwise its own
  // position serves.
  camera->MoveCameraTo(point ? point->Position() : conversationWithThisTileObject->GetPosition(),
                       camera->standardMoveToCharacterSpeed, 0, options_.cameraReturnToFollower);
  return camera->WaitForOnlyMoveEnd();
}

Sequence ConversationObject::TalkAnimationSequence() {
  const Ref<TileObject> speaker = conversationWithThisTileObject;
  const auto animation = speaker->GetAnimationFramework();
  const bool hasOwnSound = !options_.talkSoundName.empty();
  // Without animations the sound plays once per playback, as the exchange lowers the flag for the
  // texts that follow.
  if (!animation && hasOwnSound && std::exchange(firstSound_, false)) speaker->PlaySound(options_.talkSoundName);
  // A text that comes up while the gesture still runs does not restart it.
  if (talkAnimationInProgress_ || !animation || options_.talkAnimation.empty() || options_.idleAnimation.empty()) {
    co_return;
  }

  talkAnimationInProgress_ = true;
  animation->SetStartPose();
  if (firstSound_) {
    animation->StartAnimation(options_.talkAnimation, false, 0, !hasOwnSound, hasOwnSound);
    if (hasOwnSound) speaker->PlaySound(options_.talkSoundName);
  } else {
    PlayInterfaceSound("click");
  }
  co_await Seconds(animation->GetDurationTime());

  // By now another figure may be speaking, with animations that this one lacks.
  if (speaker == conversationWithThisTileObject) {
    // After the last text the pose is EndSequence's to set, so the idle animation is not started
    // here.
    if (!ConversationManager::IsEndOfConversation() && !options_.idleAnimation.empty()) {
      animation->SetStartPose();
      animation->StartAnimation(options_.idleAnimation, true);
    }
    // Skipped when the speaker has changed, so a new figure's first sound is not used up by the
    // old one's gesture.
    firstSound_ = false;
  }
  // Stands outside the check, or a change of speaker would block the talk animation from then on.
  talkAnimationInProgress_ = false;
}

}  // namespace grubbin
