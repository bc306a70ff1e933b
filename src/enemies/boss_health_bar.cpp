/*
 * Scales a bar each frame to the health left of the bound object, and hides it while the inventory
 * or its options screen is open. The inventory check adds and removes a blocker of its own, so
 * closing the inventory does not reveal a bar that another caller still blocks. SetWith must come
 * first, since Update does nothing without an object.
 */
#include "enemies/boss_health_bar.h"

#include "economy/inventory_screen.h"
#include "enemies/health_bar.h"
#include "engine/resources/fields.h"
#include "front_end/menu_options_screen.h"
#include "interface/ingame_interface.h"
#include "story/ingame_quest_button.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

constexpr std::string_view kQuestButtonToken = "bosshealthbar";
constexpr std::string_view kOtherScreenBlocker = "otherscreen";

bool IsInventoryOpen() {
  const Ref<InventoryScreen> inventory = InventoryScreen::DoesInstanceExist();
  if (!inventory) return false;
  return inventory->visible || (inventory->optionsScreenInstance && inventory->optionsScreenInstance->isVisible);
}

}  // namespace

void BossHealthBar::Describe(Fields& fields) {
  fields("meshFrameSceneObject", meshFrameSceneObject);
  fields("meshBarSceneObject", meshBarSceneObject);
}

void BossHealthBar::Update() {
  if (!boundedTileObject) return;
  if (IsInventoryOpen()) {
    Hide(kOtherScreenBlocker);
  } else {
    Show(kOtherScreenBlocker);
  }
  // Read after Show, which sets progress to zero on each frame that the bar is visible; a value
  // read before it would be lost.
  progress = HealthLeftOf(*boundedTileObject);
  meshBarSceneObject->SetLocalScale({progress, meshBarSceneObject->LocalScale().y});
}

void BossHealthBar::Show(std::string_view blocker) {
  RemoveVisibleBlocker(blocker);
  if (!IsVisible()) return;
  SetMeshesActive(true);
  progress = 0;
  IngameInterface::Instance()->questButton->Hide(kQuestButtonToken);
}

void BossHealthBar::Hide(std::string_view blocker) {
  // Tested before the blocker is added: afterwards the bar would count as blocked and its meshes
  // would stay on.
  if (IsVisible()) {
    SetMeshesActive(false);
    IngameInterface::Instance()->questButton->Show(kQuestButtonToken);
  }
  AddVisibleBlocker(blocker);
}

void BossHealthBar::SetMeshesActive(bool active) {
  meshFrameSceneObject->SetActive(active);
  meshBarSceneObject->SetActive(active);
}

}  // namespace grubbin
