/*
 * Keeps a torch lit while a poop stands on it, and for good once it is dead. Every visible update
 * works out `pressedDown_`, runs either the cooldown or the pressing timer, and ends in
 * `UpdateState`, which derives all the looks from `pressedDown_` and `dead`. A joining poop starts
 * the timer, and its end kills the torch, as does `OnPressingAllButtons`.
 */
#include "chamber_objects/props/tile_object_torch_switch.h"

#include "chamber_objects/helpers.h"
#include "engine/render/lighting.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "world/tile_object_button.h"
#include "world/tile_object_interface.h"

namespace grubbin {

void TileObject_TorchSwitch::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("eyeLeftSpriteRenderer", eyeLeftSpriteRenderer);
  fields("eyeLeftBgSpriteRenderer", eyeLeftBgSpriteRenderer);
  fields("eyeRightSpriteRenderer", eyeRightSpriteRenderer);
  fields("eyeRightBgSpriteRenderer", eyeRightBgSpriteRenderer);
  fields("noseSpriteRenderer", noseSpriteRenderer);
  fields("bgSpriteRenderer", bgSpriteRenderer);
  fields("fireAnimation", fireAnimation);
  fields("eyeColor", eyeColor);
  fields("eyeBgColor", eyeBgColor);
  fields("bgColor", bgColor);
  fields("fireEyeColor", fireEyeColor);
  fields("fireEyeBgColor", fireEyeBgColor);
  fields("fireBgColor", fireBgColor);
}

void TileObject_TorchSwitch::OnAwakeAndRegisterDelegates() {
  // Not at its generation, after which the background still sets the light of the chamber.
  onFirstUpdate.Add(this, &TileObject_TorchSwitch::DarkenChamber);
  onGenerated.Add(this, &TileObject_TorchSwitch::UpdateState);
  onUpdateVisibleOnly.Add(this, &TileObject_TorchSwitch::OnVisibleUpdate);
}

void TileObject_TorchSwitch::DarkenChamber() {
  constexpr Vec2 kHeroLightInTheDark{12, 12};
  // As the default, because every hurt and revival returns to that.
  CameraManager::Instance()->defaultAmbientColor = kBlack;
  CameraManager::Instance()->SetAmbientColorDefault();
  Player::Instance()->myLight->size = kHeroLightInTheDark;
}

bool TileObject_TorchSwitch::CanSendPoopOnMe(Ref<TileObject> poop) { return AcceptsFirePoop(*this, poop); }

void TileObject_TorchSwitch::AddPoopAttacking(Ref<Poop> poop) {
  TileObject::AddPoopAttacking(poop);
  tileObjectInterface->SetEffortIconsShowFrame();
  // Each poop that joins sets the count back to its full time, so a late second one prolongs it.
  pressingTimer_ = buttonTileObject->timeToSendPoops;
}

void TileObject_TorchSwitch::OnVisibleUpdate() {
  // A dead torch still counts as pressed with nobody on it.
  pressedDown_ = dead || HasPoopStandingOn(*this);
  // A poop called back before the time is up leaves the torch unlit, rather than the count going on without it.
  if (poopsAttackingMe.empty()) pressingTimer_ = -1;
  // While the cooldown runs, the pressing timer stands still. With a `time` of 2 it takes about
  // two seconds of game time until the value is below 0, and only then can the timer go on.
  if (cooldownAfterPressingAllButtons_ >= 0) {
    cooldownAfterPressingAllButtons_ -= GameDeltaTime();
  } else if (CountDown(pressingTimer_, GameDeltaTime())) {
    SendPoopsBack(*this, true);
    Kill();
  }
  UpdateState();
}

void TileObject_TorchSwitch::OnPressingAllButtons(float time) {
  cooldownAfterPressingAllButtons_ = time;
  Kill();
}

// The base class's sequence is not called, so this death is no more than these flags and a frame's
// wait. The `co_await` is also what makes the body a coroutine.
Sequence TileObject_TorchSwitch::PlayDeadSequence(Ref<TileObject>, DeathOptions) {
  canSendPoopsOnMe = false;
  dead = true;
  SetEnable(false);
  co_await NextFrame();
}

void TileObject_TorchSwitch::UpdateState() {
  // `dead` is asked for as well because this also runs at generation, before any update has set
  // `pressedDown_`.
  const bool lit = pressedDown_ || dead;
  SetLightVisible(lit);
  fireAnimation->SetActive(lit);
  eyeLeftSpriteRenderer->color = eyeRightSpriteRenderer->color = lit ? fireEyeColor : eyeColor;
  eyeLeftBgSpriteRenderer->color = eyeRightBgSpriteRenderer->color = lit ? fireEyeBgColor : eyeBgColor;
  // The nose goes with the eyes' background while unlit, but with the eyes themselves once lit.
  noseSpriteRenderer->color = lit ? fireEyeColor : eyeBgColor;
  bgSpriteRenderer->color = lit ? fireBgColor : bgColor;
  SetEnable(!dead);
}

}  // namespace grubbin
