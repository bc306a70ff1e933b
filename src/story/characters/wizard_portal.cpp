/*
 * Plays the wizard's farewell at the portal: a talk, a lesson about the teleport and the coin
 * button, then his disappearance. The hero reaching the helper's tile and a tap both lead to
 * OnTouchAction, whose handle keeps a second scene from starting. Play and camera stay held across
 * the coroutine, and it releases both before he is disabled.
 */
#include "chamber_objects/tile_object_helper.h"
#include "core/input_manager.h"
#include "economy/coin_shop_screen.h"
#include "economy/recipe_screen.h"
#include "economy/shop_folds_screen.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "interface/play_state.h"
#include "story/characters/wizards.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/staging.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "buttdalfrufus";
constexpr float kBeforeTalk = 0.6f;
constexpr float kShortPause = 0.2f;
constexpr float kAfterRelease = 0.1f;

constexpr float kBeforeSparks = 1.2f;
constexpr float kAfterSparks = 0.8f;

// Waits until the coin hint, the discovery, the folds screen and the coin shop are all gone, so a
// shop opened from the hint prolongs the wait.
Wait UntilLessonIsOver() {
  return Until([] {
    return !IngameInterface::Instance()->canBuyCoinsExplainMeshShowing && !IsDiscoveryShowing() &&
           !ShopFoldsScreen::Instance()->IsVisible() && !CoinShopScreen::Instance()->IsVisible();
  });
}

}  // namespace

void Character_ButtdalfRufus::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &Character_ButtdalfRufus::OnGeneratedDelegate);
  onUpdateGeneric.Add(this, &Character_ButtdalfRufus::OnUpdateDelegate);
}

void Character_ButtdalfRufus::OnGeneratedDelegate() {
  cameraMoveHelper_ = World::Instance()->GetWorldHelper("CamraMoveToWizard");
  if (IsDead() || QuestManager::IsCompleted(QuestId::kRescueRufus)) {
    Vanish();
  } else {
    SetVisible(true);
    Loop("idle");
  }
}

void Character_ButtdalfRufus::OnUpdateDelegate() {
  // The first-talk flag limits this trigger to one start, while a tap is not bound by it.
  if (IsVisible() && !firstTalkDone && Staging::IsHeroOnTileOf(cameraMoveHelper_)) OnTouchAction();
}

void Character_ButtdalfRufus::OnTouchAction() {
  if (!scene_.IsRunning()) scene_ = Start(PortalSequence());
}

Sequence Character_ButtdalfRufus::PortalSequence() {
  // Set before the first wait, so the update delegate stops asking at once.
  firstTalkDone = true;
  HoldPlay(kToken);
  AddActor(this);
  Staging::HoldCameraOn(GetPosition());
  co_await Seconds(kBeforeTalk);

  Talk({"buttdalf_townfart"}, {.talkAnimation = "talk", .idleAnimation = "idle", .cameraMovementEnabled = false});
  co_await ConversationObject::WaitForConversation();
  co_await Seconds(kShortPause);

  // The lesson points at a button, so the HUD must come back while the camera is still held.
  ShowHud("cameramove");
  const auto hud = IngameInterface::Instance();
  hud->recipeScreen->SetTeleport();
  co_await hud->recipeScreen->ShowRecipeSequence("teleport");
  hud->OnCanBuyCoins(!InputManager::IsPad());
  co_await UntilLessonIsOver();
  // Only a pad player is shown the map plate; the others got the flag for the button in
  // OnCanBuyCoins.
  if (InputManager::IsPad()) co_await PointAtMapPlateSequence();
  co_await Seconds(kShortPause);

  co_await PlayThrough("disappear");
  co_await Staging::ReleaseCameraSequence();
  co_await Seconds(kAfterRelease);
  ReleasePlay(kToken);
  RemoveActor(this);
  Disabled();
}

// Leaves the camera on the plate for PortalSequence to release. Without a plate it ends at once
// and the scene goes on.
Sequence Character_ButtdalfRufus::PointAtMapPlateSequence() {
  const auto plate = World::Instance()->GetTileObjectWith("Enviro_Blockers/PlateMap");
  if (!plate) co_return;
  const Vec2 target = plate->GetPosition();
  Staging::HoldCameraOn(target);
  PlaySound("magicdust");
  // The trail starts on the wizard's side of the plate. With him at (0, 0) and the plate at (3, 4)
  // the direction is (0.6, 0.8), so a length of 1 would start it at (2.4, 3.2).
  co_await IngameInterface::Instance()->mapButton->ShowingButtonWithSparks(
      target - Normalized(target - GetPosition()) * kSparkTrailLength, target, true, kBeforeSparks, kAfterSparks);
}

}  // namespace grubbin
