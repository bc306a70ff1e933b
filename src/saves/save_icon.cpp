// The icon that shows while the settings are written.
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "saves/save_slots_manager.h"
#include "story/conversation_manager.h"
#include "story/quest_subscreen.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr int kSortingOrder = 1000;
constexpr float kScale = 0.75f;
constexpr float kDepth = 500;
constexpr float kBottomMargin = 1.2f;
constexpr float kCornerMargin = 1.5f;
constexpr float kFadeTime = 0.3f;
constexpr float kHoldTime = 0.5f;

// Polled until it holds. A scene without a camera manager or an interface counts as calm in that
// respect, so the save is not held up waiting for an object that is absent.
bool IsScreenCalm() {
  const Ref<CameraManager> camera = CameraManager::DoesInstanceExist();
  const Ref<IngameInterface> hud = IngameInterface::DoesInstanceExist();
  return !(camera && camera->moveInProgress) && ConversationManager::IsEndOfConversation() &&
         !(hud && hud->questSubscreen->IsVisibleTillHidePossibility());
}

// At the bottom of the play, and in the corner of a menu.
void PlaceSaveIcon(Node& node) {
  // The place is local to the camera's node. With a half size of 8 by 4.5, the main scene gives
  // (0, -3.3) and the others (6.5, -3).
  const Vec2 half = CameraManager::BaseHalfSize();
  const Vec2 place = Stage::SceneName() == kMainScene ? Vec2(0, kBottomMargin - half.y)
                                                      : Vec2(half.x - kCornerMargin, kCornerMargin - half.y);
  node.SetLocalPosition3({place, kDepth});
}

}  // namespace

void SaveSlotsManager::StartSaveIconObject(const Sprite& icon) {
  const Ref<CameraManager> cameras = CameraManager::DoesInstanceExist();
  // While an icon exists, a repeated call adds no second one.
  if (saveIconSpriteRenderer || !cameras || !cameras->mainCamera) return;

  const Ref<Camera> camera = cameras->mainCamera;
  const Ref<Node> node = Node::Create("SaveIcon", &camera->GetNode());
  node->SetLayer(kInterfaceLayer);
  node->SetLocalScale(kScale);
  PlaceSaveIcon(*node);

  saveIconSpriteRenderer = node->AddComponent<SpriteRenderer>();
  saveIconSpriteRenderer->sprite = icon;
  saveIconSpriteRenderer->sortingLayer = SortingLayer::Interface;
  saveIconSpriteRenderer->sortingOrder = kSortingOrder;
  // Stays off until the first fade step with an alpha above 0.
  saveIconSpriteRenderer->SetEnabled(false);
}

void SaveSlotsManager::OnScreenResized() {
  if (saveIconSpriteRenderer) PlaceSaveIcon(saveIconSpriteRenderer->GetNode());
}

Sequence SaveSlotsManager::SavingIconSequence(std::function<void()> saveAction) {
  // Raised before the waits, so it covers the delay until the screen is calm as well as the fades
  // and the save itself.
  saveIconInProgress = true;
  co_await NextFrame();
  co_await Until(IsScreenCalm);
  // Without an icon the fades change nothing but still take their time, and the save action runs
  // all the same.
  co_await Tween(kFadeTime, [this](float progress) { SetSaveIconAlpha(progress); });
  // Scene changes wait for the flag, so it must be cleared whatever the action does.
  if (saveAction) Guarded(saveAction);
  co_await Seconds(kHoldTime);
  co_await Tween(kFadeTime, [this](float progress) { SetSaveIconAlpha(1 - progress); });
  saveIconInProgress = false;
}

void SaveSlotsManager::SetSaveIconAlpha(float alpha) {
  if (!saveIconSpriteRenderer) return;
  saveIconSpriteRenderer->color = kWhite.WithAlpha(alpha);
  // At alpha 0 the renderer is switched off rather than left drawing an invisible sprite.
  saveIconSpriteRenderer->SetEnabled(alpha > 0);
}

}  // namespace grubbin
