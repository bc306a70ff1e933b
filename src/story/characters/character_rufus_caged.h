#pragma once

#include "story/character.h"

namespace grubbin {

/// The dog in his cage, which is there only while his rescue is on. Once the poops have broken it, he runs home and
/// waits whenever the hero falls behind.
class Character_RufusCaged : public Character {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void SetVisible(bool visible, bool visibleOnScreen = true) override;

  Ref<SpriteRenderer> spriteRendererCageFront;
  Ref<SpriteRenderer> spriteRendererCageBack;

 private:
  void OnGeneratedDelegate();
  void OnUpdateDelegate();
  void OnKilledDelegate(Ref<TileObject> perpetrator);
  void ShowCage(bool shown);
  void ShowDestroyed();
  void RespawnGuards() const;
  Sequence CameraMoveSequence();
  Sequence RunSequence();

  Ref<TileObject> helperActivatingCameraMove_;
  SequenceHandle run_;
};

}  // namespace grubbin
