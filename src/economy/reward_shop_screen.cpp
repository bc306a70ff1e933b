/*
 * Shows a reward card for a shop slot and grants the reward after the player's tap.
 * `ShowRewardWith` fills the card and starts `ShowSequence`, which holds play, leaves the display
 * to `PresentSequence`, and then grants, saves and refreshes an open shop. `showInProgress` covers
 * that whole run and also drives the turning background.
 */
#include "economy/reward_shop_screen.h"

#include "core/input_manager.h"
#include "core/music_manager.h"
#include "economy/item_shop_screen.h"
#include "economy/scroll_shop_screen.h"
#include "economy/shop_folds_screen.h"
#include "economy/shop_slot.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "interface/interface.h"
#include "interface/play_state.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "bought";
constexpr float kMusicFadeOutTime = 0.5f;
constexpr float kMusicFadeInTime = 2;
constexpr float kShortestShow = 0.3f;
constexpr float kClosingTime = 0.2f;
constexpr float kSaveDelay = 2;
constexpr float kTurnSpeed = 0.3f * kPi;
const Vec2 kFrameSize{4.7f, 7.7f};
constexpr float kFrameJitter = 0.2f;

}  // namespace

void RewardShopScreen::Describe(Fields& fields) {
  fields("fadeInTime", fadeInTime);
  fields("meshSceneObject", meshSceneObject);
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("nameLabel", nameLabel);
  fields("descriptionLabel", descriptionLabel);
  fields("contentsLabel", contentsLabel);
  fields("turningBackground", turningBackground);
}

void RewardShopScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, [this] {
    SetVisible(false);
    showInProgress = false;
  });
  SetVisible(false);
}

void RewardShopScreen::Update() {
  if (!showInProgress) return;
  // At 0.3 pi radians a second, a full turn takes 2 / 0.3, or about 6.7 seconds.
  angle += kTurnSpeed * kFrameTime;
  turningBackground->SetLocalRotation(Degrees(angle));
}

void RewardShopScreen::SetVisible(bool shown) {
  visible = shown;
  meshSceneObject->SetActive(shown);
}

// Three cases: the wheel shows the description label, an ordinary slot shows its prize text, and a
// slot that opens fast travel shows neither.
void RewardShopScreen::SetRewardAndDescriptionTextWith(Ref<ShopSlot> slot) {
  const bool fromWheel = slot->shopId == "Wheel";
  descriptionLabel->SetEnabled(fromWheel);
  contentsLabel->SetEnabled(!fromWheel && !slot->OpensFastTravel());
  if (!fromWheel) contentsLabel->text = slot->GetPrizeText();
}

void RewardShopScreen::ShowRewardWith(Ref<ShopSlot> slot, bool withSave, std::function<void()> additionalActionOnEnd) {
  SetRewardAndDescriptionTextWith(slot);
  SetVisible(true);
  iconSpriteRenderer->sprite = slot->GetIconSprite();
  nameLabel->text = slot->GetNameText();
  Start(ShowSequence(slot, withSave, std::move(additionalActionOnEnd)));
}

// The slot and the callback are taken by value because the sequence outlives the call that started
// it.
Sequence RewardShopScreen::ShowSequence(Ref<ShopSlot> slot, bool withSave,
                                        std::function<void()> additionalActionOnEnd) {
  showInProgress = true;
  HideHud(kToken);
  HoldPlay(kToken);
  co_await PresentSequence();
  ShowHud(kToken);
  ReleasePlay(kToken);

  // The grant comes after the tap, so a sequence cut short before it gives nothing. It also
  // precedes the request to save, as does the caller's own action, so that both can be part of
  // what is saved.
  slot->ActionOnReward();
  if (additionalActionOnEnd) additionalActionOnEnd();
  if (withSave) WorldGenerator::Instance()->RememberWorldAsAChamberLow("RewardShopScreen", {.delay = kSaveDelay});

  // Shows an open shop again with its new state; false keeps the item shop's strip where the
  // player had scrolled it.
  if (const auto shop = ItemShopScreen::Instance(); shop->visible) shop->ShowItemShopScreen(false);
  if (const auto shop = ScrollShopScreen::Instance(); shop->visible) shop->ShowScrollShopScreen(false);
  ShopFoldsScreen::Instance()->SetEnterCoolDown();
  // Lowered last, so `IsShowInProgress` still holds while the reward is granted and the shops are
  // shown again.
  showInProgress = false;
}

Sequence RewardShopScreen::PresentSequence() {
  MusicManager::Instance()->Pause(kMusicFadeOutTime);
  PlayInterfaceSound("fanfare2");
  co_await GrowInSequence(meshSceneObject, fadeInTime);

  const SequenceHandle sparkFrame =
      Start(sparklesInterfaceList_.FrameSequence(Rect::Around(GetNode().Position(), kFrameSize), kFrameJitter));
  // Clicks count from 0.3 seconds after the card has grown, so the tap that led here can't close
  // it at once.
  co_await Seconds(kShortestShow);
  co_await Until([] { return InputManager::Instance()->GetClickDown(); });

  sparkFrame.Stop();
  sparklesInterfaceList_.FinishAll();
  MusicManager::Instance()->UnPause(kMusicFadeInTime);
  SetVisible(false);
  // The card is already gone, but play and the HUD come back 0.2 seconds later, when the caller
  // resumes.
  co_await Seconds(kClosingTime);
}

}  // namespace grubbin
