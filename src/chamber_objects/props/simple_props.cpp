/*
 * Sets a bonfire's animation going and steers the hand that points at a tutorial object. The hand
 * is worked out anew in every update from the hero's poops, the interface and what has hit the
 * object.
 */
#include "chamber_objects/props/simple_props.h"

#include "chamber_objects/pointing_hand.h"
#include "core/animation_framework.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"

namespace grubbin {

void TileObject_Bonfire::OnAwakeAndRegisterDelegates() {
  // Up to five percent slower or faster, so that neighbouring fires drift out of step.
  constexpr Vec2 kTempo{0.95f, 1.05f};
  onGenerated.Add(this, [this, kTempo] {
    animationFramework->SetTimeScale(Globals::RandomFromTheRange(kTempo));
    animationFramework->StartAnimation("animation", true);
  });
}

void TileObject_EnviromentTutorial::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("meshTutorial", meshTutorial);
}

void TileObject_EnviromentTutorial::OnEnviromentAwake() {
  onGenerated.Add(this, &TileObject_EnviromentTutorial::UpdateTutorialMesh);
  onUpdateGeneric.Add(this, &TileObject_EnviromentTutorial::UpdateTutorialMesh);
  onKilled.Add(this, [this](Ref<TileObject>) { meshTutorial->SetActive(false); });
}

void TileObject_EnviromentTutorial::UpdateTutorialMesh() {
  constexpr float kShowingDelay = 0.2f;
  const bool canFollowHint = !Player::Instance()->myPoops.empty() && IngameInterface::Instance()->IsInterfaceVisible();
  // Any frame in which the hint can't be followed sets the wait back to 0.2 seconds.
  cooldownTimer_ = canFollowHint ? cooldownTimer_ - kFrameTime : kShowingDelay;
  // Stays true once set, even when `poopsAttackingMe` is empty again.
  understood_ = understood_ || dead || !poopsAttackingMe.empty();
  ShowPointingHand(*meshTutorial, cooldownTimer_ <= 0 && !understood_);
}

}  // namespace grubbin
