/*
 * Plays the scroll as one sequence: it waits for a calm screen, unrolls the paper, fades in the
 * texts, waits, and rolls up again. A centred show also holds the hero, the camera and the HUD,
 * and a new quest's sound pauses the music. Flags record what was taken, and both the normal end
 * and ForceHide give it back through Release. The sequence runs on QuestManager, so hiding the
 * scroll's node does not stop it; ForceHide does, through the handle.
 */
#include "story/quest_subscreen.h"

#include "core/input_manager.h"
#include "core/message_text_infos_manager.h"
#include "core/music_manager.h"
#include "core/texts_from_csv.h"
#include "economy/item_shop_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/pad_hint.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "interface/rescale_interface.h"
#include "saves/save_slots_manager.h"
#include "story/conversation_manager.h"
#include "story/quest_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kHeroToken = "quest";
constexpr std::string_view kHudToken = "questscreen";
constexpr std::string_view kTapHintTextId = "discovery_continue";
constexpr std::string_view kTapHintPadButton = "pad_button_a";

constexpr float kSettlingTime = 0.2f;
constexpr float kCentreHeight = -4.7f;
constexpr float kCentreScale = 1.15f;
constexpr float kShortestCentreTime = 0.5f;
constexpr float kSlideTime = 0.4f;
constexpr float kMusicPauseTime = 0.5f;
constexpr float kMusicResumeTime = 1.2f;

bool IsTalkOrCameraBusy() {
  return IsPopupOpen() || World::Instance()->IsConversationInProgress() || CameraManager::Instance()->moveInProgress;
}

bool IsScreenBusy() {
  return CameraManager::Instance()->moveInProgress || !IngameInterface::Instance()->IsInterfaceVisible() ||
         ItemShopScreen::Instance()->visible || UpgradeShopScreen::Instance()->visible || IsFading();
}

void Announce(const Quest& quest) {
  using Type = MessageTextInfo::TextInfoType;
  const bool isNew = quest.questType == Quest::QuestType::New;
  MessageTextInfosManager::Instance()->ShowTextInfo(isNew ? "quest_common_new" : "quest_common_update", quest.questIcon,
                                                    isNew ? Type::NewQuest : Type::UpdatedQuest);
}

}  // namespace

void QuestSubscreen::Describe(Fields& fields) {
  fields("myTransform", myTransform);
  fields("meshSceneObject", meshSceneObject);
  fields("rollSceneObject", rollSceneObject);
  fields("paperPivotSceneObject", paperPivotSceneObject);
  fields("titleText", titleText);
  fields("descriptionText", descriptionText);
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("tapHintText", tapHintText);
  fields("rescaleInterface", rescaleInterface);
  fields("paperFadeInAnimationTime", paperFadeInAnimationTime);
  fields("textsFadeInTime", textsFadeInTime);
  fields("paperFadeOutAnimationTime", paperFadeOutAnimationTime);
  fields("textsFadeOutTime", textsFadeOutTime);
}

void QuestSubscreen::OnCreated() {
  // Has to be read before the first SetUnrolled, which places the roll by scaling this position.
  // With the initial zero the roll would move to the origin and its place would be lost.
  rollStartPosition_ = rollSceneObject->LocalPosition();
  HideImmediatelyQuest();
}

// In the corner the scroll has its own scale, which the slide there ends at.
void QuestSubscreen::OnScreenResized() {
  // holdsHud_ also marks the scroll as centred: Appear sets it, and Release clears it after the
  // slide.
  if (holdsHud_) meshSceneObject->SetLocalScale(CentreScale());
}

float QuestSubscreen::CentreScale() const {
  // The middle undoes the shrinking of a narrow screen's interface.
  const float hudScale = rescaleInterface->CalculateScate();
  // An interface shrunk to 0.8 gives 1 / 0.8 = 1.25, which restores the full size; at 1 or above
  // the scale is 1.15.
  return hudScale < 1 ? 1 / hudScale : kCentreScale;
}

void QuestSubscreen::ShowQuest(Ref<Quest> quest, QuestShowOptions options) {
  // Tested before ForceHide, so that a refused request leaves a running show alone.
  if (SaveSlotsManager::Instance()->IsAdventureRunning() || !quest->ingameQuest) return;
  ForceHide();
  // The interface is switched off between chambers, which must not cut the show short.
  questShowHandle_ = QuestManager::Instance()->Start(ShowSequence(quest, options));
}

void QuestSubscreen::ForceHide() {
  // A stopped sequence does not reach its own clean-up, so the holds and flags are reset here.
  // HideImmediatelyQuest leaves toHidePossibilityShowInProgress as it is, which is why that one is
  // cleared separately.
  questShowHandle_.Stop();
  Release();
  toHidePossibilityShowInProgress = false;
  HideImmediatelyQuest();
}

void QuestSubscreen::HideImmediatelyQuest() {
  SetUnrolled(1);
  meshSceneObject->SetLocalPosition(Vec2(0));
  meshSceneObject->SetLocalScale(1);
  SetTapHintVisible(false);
  SetVisible(false);
  totalShowInProgress = false;
  showInProgress = false;
  waitToHideInProgress = false;
}

Sequence QuestSubscreen::ShowSequence(Ref<Quest> quest, QuestShowOptions options) {
  totalShowInProgress = true;
  toHidePossibilityShowInProgress = true;
  if (options.blockInputAndShowInCenter) {
    StopHero();
    // Play is held before the waits and not from Appear on, so the game already stands still while
    // the screen settles.
    HoldPlay(kHeroToken);
  }
  co_await NextFrame();
  co_await WaitUntilCalm(options.defaultCooldown);

  Appear(*quest, options);
  co_await Tween(paperFadeInAnimationTime, [this](float p) { SetUnrolled(p); });
  co_await Tween(textsFadeInTime, [this](float p) { SetContentsAlpha(p); });
  if (options.withSound) Announce(*quest);
  ReleaseCamera();
  toHidePossibilityShowInProgress = false;

  // With the scroll's node switched off there is nothing to see or tap away, so the wait is left
  // out and the show ends.
  if (myTransform->IsActiveInHierarchy()) co_await WaitToHideSequence(options.blockInputAndShowInCenter);
  Release();
  HideImmediatelyQuest();
}

Sequence QuestSubscreen::WaitUntilCalm(bool defaultCooldown) {
  co_await Until([] { return !IsTalkOrCameraBusy(); });
  float timer = defaultCooldown ? kSettlingTime : 0;
  do {
    co_await NextFrame();
    // A busy frame starts the count again at 0.2, even for a caller that asked for no cooldown, so
    // the scroll then needs that long an unbroken calm. The test stands at the end, so at least
    // one frame is checked.
    timer = IsScreenBusy() ? kSettlingTime : timer - kFrameTime;
  } while (timer > 0);
}

void QuestSubscreen::Appear(Quest& quest, const QuestShowOptions& options) {
  SetVisible(true);
  showInProgress = true;
  titleText->text = Localised(quest.GetTitleTextId());
  descriptionText->text = Localised(quest.GetDescriptionTextId());
  iconSpriteRenderer->sprite = quest.questIcon;
  SetContentsAlpha(0);

  if (options.blockInputAndShowInCenter) {
    holdsCamera_ = CameraManager::Instance()->blockCamera = true;
    holdsHud_ = true;
    HideHud(kHudToken);
    meshSceneObject->SetLocalPosition({0, kCentreHeight});
    meshSceneObject->SetLocalScale(CentreScale());
  }
  if (options.withSound) {
    // Only a new quest pauses the music and gets its own jingle; Update and Bridge share the other
    // sound and leave the music playing.
    holdsMusic_ = quest.questType == Quest::QuestType::New;
    if (holdsMusic_) MusicManager::Instance()->Pause(kMusicPauseTime);
    PlayInterfaceSound(holdsMusic_ ? "quest_new" : "quest_update");
  }
}

Sequence QuestSubscreen::WaitToHideSequence(bool centred) {
  waitToHideInProgress = true;
  if (centred) {
    // A tap within this half second is not looked at, so one meant for the game does not dismiss
    // the scroll at once.
    co_await Seconds(kShortestCentreTime);
    SetTapHintVisible(true);
    co_await Until([] { return InputManager::Instance()->GetClick() || InputManager::Instance()->GetAButton(); });
    SetTapHintVisible(false);
    co_await SlideToCornerSequence();
  }
  // Comes after the slide, so that play goes on only once the scroll has left the middle.
  Release();

  for (float left = QuestManager::Instance()->ingameQuestShowingTime; left > 0; left -= kFrameTime) {
    if (!ConversationManager::IsEndOfConversation() || !IngameInterface::Instance()->IsInterfaceVisible()) break;
    co_await NextFrame();
  }
  co_await Tween(paperFadeOutAnimationTime, [this](float p) { SetContentsAlpha(1 - p); });
  co_await Tween(textsFadeOutTime, [this](float p) { SetUnrolled(1 - p); });
}

Sequence QuestSubscreen::SlideToCornerSequence() {
  // Captured by value, since the slide goes on after this function has returned.
  const float startScale = meshSceneObject->LocalScale().x;
  return Tween(kSlideTime, [this, startScale](float p) {
    // Half way, the cosine is about 0.71, so the height runs from -4.7 through about -3.3 to 0.
    // The move starts gently and is fastest at its end.
    meshSceneObject->SetLocalPosition({0, kCentreHeight * std::cos(p * kPi / 2)});
    meshSceneObject->SetLocalScale(Lerp(startScale, 1.0f, p));
  });
}

void QuestSubscreen::Release() {
  ReleasePlay(kHeroToken);
  ReleaseCamera();
  // std::exchange clears the flag as it is read, so a second Release does not show the HUD or
  // resume the music again.
  if (std::exchange(holdsHud_, false)) ShowHud(kHudToken);
  if (std::exchange(holdsMusic_, false)) MusicManager::Instance()->UnPause(kMusicResumeTime);
}

void QuestSubscreen::ReleaseCamera() {
  // Without the flag, a show in the corner could unblock a camera that something else is holding.
  if (!std::exchange(holdsCamera_, false)) return;
  if (const auto camera = CameraManager::DoesInstanceExist()) camera->blockCamera = false;
}

void QuestSubscreen::SetUnrolled(float progress) {
  // Half the progress gives about 0.71: the paper has 71 percent of its width and the roll stands
  // at the same share of its distance, so the two move together.
  const float width = std::sin(progress * kPi / 2);
  rollSceneObject->SetLocalPosition(rollStartPosition_ * Vec2(width, 1));
  paperPivotSceneObject->SetLocalScale({width, 1});
}

void QuestSubscreen::SetContentsAlpha(float alpha) {
  titleText->color.a = alpha;
  descriptionText->color.a = alpha;
  iconSpriteRenderer->color.a = alpha;
}

void QuestSubscreen::SetTapHintVisible(bool visible) {
  if (visible) tapHintText->text = WithPadHint(kTapHintPadButton, Localised(kTapHintTextId));
  tapHintText->GetNode().SetActive(visible);
}

}  // namespace grubbin
