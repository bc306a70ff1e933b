#pragma once

#include <string>
#include <vector>

#include "world/tile_object_start_exit.h"

namespace grubbin {

class TileObject_BossButtcrawlerEgg;
class TileObject_Helper;

/// The great gate at the end of the first chapter. Nobody passes it: it flickers until the boss from the egg beside it
/// is dead, and shuts the chamber's real exit, "gate", for that fight.
class TileObject_ExitGateWithKeys : public TileObject_StartExit {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnGenerateGateExtended() override;
  void OnTouchAction() override { Start(ActionSequence()); }
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  void FlashingTurnOff();
  void OnBossKilled(Ref<TileObject> perpetrator);
  bool IsBossbuttcrawlerKilled() const { return bossbuttcrawlerKilled_; }
  bool IsFlashing() const { return flashingUpdate_; }

 private:
  void OnUpdateDelegate();
  void OnStartSceneDelegate();
  void SetSpritesRenderersAlpha(bool opaque);
  void OnStandardGateTouchAction();
  Sequence FirstShowGateSequecne();
  Sequence AppearBossSequence();
  Sequence ActionSequence();
  Sequence ActionKeySequence();

  Ref<SpriteRenderer> stainSpriteRenderer_;
  std::vector<Ref<SpriteRenderer>> flashingSpritesRenderer_;
  std::vector<Ref<SpriteRenderer>> holesSpritesRenderer_;
  float flashingTime_ = 0.05f;

  Ref<TileObject_Helper> bossAppearHelper_;
  Ref<TileObject_StartExit> exitGate_;
  Ref<TileObject_BossButtcrawlerEgg> bossEgg_;
  bool appearShowed_ = false;
  bool flashingUpdate_ = false;
  bool bossbuttcrawlerKilled_ = false;
  float alphaTimer_ = 0;
  float alphaFlashingTimer_ = 0;
  float flashValue_ = 0;
};

}  // namespace grubbin
