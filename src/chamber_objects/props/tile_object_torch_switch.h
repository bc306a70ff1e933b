#pragma once

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// A torch with a face. Its chamber is dark, and a fire poop that holds it long enough lights it for good, which is
/// its death.
class TileObject_TorchSwitch : public TileObject_Enviroment {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  bool CanSendPoopOnMe(Ref<TileObject> poop) override;
  void AddPoopAttacking(Ref<Poop> poop) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

  /// Lights it for good, and holds its timer for `time`.
  void OnPressingAllButtons(float time);
  bool IsPressedDown() const { return pressedDown_; }
  void UpdateState();

  Ref<SpriteRenderer> eyeLeftSpriteRenderer;
  Ref<SpriteRenderer> eyeLeftBgSpriteRenderer;
  Ref<SpriteRenderer> eyeRightSpriteRenderer;
  Ref<SpriteRenderer> eyeRightBgSpriteRenderer;
  Ref<SpriteRenderer> noseSpriteRenderer;
  Ref<SpriteRenderer> bgSpriteRenderer;
  Ref<Node> fireAnimation;
  Color eyeColor = kClear;
  Color eyeBgColor = kClear;
  Color bgColor = kClear;
  Color fireEyeColor = kClear;
  Color fireEyeBgColor = kClear;
  Color fireBgColor = kClear;

 private:
  void DarkenChamber();
  void OnVisibleUpdate();

  bool pressedDown_ = false;
  float pressingTimer_ = -1;
  float cooldownAfterPressingAllButtons_ = -1;
};

}  // namespace grubbin
