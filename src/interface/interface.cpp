/*
 * Keeps the HUD root alive across scenes and switches it by the scene's name. `FollowScene` runs
 * on each scene load and when the root first becomes active.
 */
#include "interface/interface.h"

#include "core/sounds_for_tile_object.h"
#include "engine/resources/fields.h"
#include "interface/camera_manager.h"
#include "world/world.h"

namespace grubbin {

void Interface::Describe(Fields& fields) {
  fields("soundsForInterface", soundsForInterface);
  fields("shopShowAdButtonColor", shopShowAdButtonColor);
  fields("shopBuyWithCoinsButtonColor", shopBuyWithCoinsButtonColor);
  fields("frameShopDefaultColor", frameShopDefaultColor);
  fields("frameShopDefaultPortalColor", frameShopDefaultPortalColor);
  fields("frameShopDefaultAdColor", frameShopDefaultAdColor);
  fields("panelWithPoopsFrameDefaultColor", panelWithPoopsFrameDefaultColor);
  fields("panelWithPoopsFrameSelectedColor", panelWithPoopsFrameSelectedColor);
  fields("interfaceButtonTextColor", interfaceButtonTextColor);
  fields("interfaceButtonTextDisabledColor", interfaceButtonTextDisabledColor);
}

void Interface::OnCreated() {
  SingletonBehaviour::OnCreated();
  GetNode().SetLocalPosition(Vec2(0));
  GetNode().KeepAcrossScenes();
  Stage::OnSceneLoaded().Add(this, &Interface::FollowScene);
}

void Interface::FollowScene() {
  const bool inPlay = Stage::SceneName() == kMainScene;
  GetNode().SetActive(inPlay);
  // Raised only on the step from play to another scene: menu to menu or main to main stays silent.
  // The node is switched off first, so listeners run with the interface already inactive.
  if (std::exchange(wasInPlay_, inPlay) && !inPlay) OnReset()();
}

}  // namespace grubbin
