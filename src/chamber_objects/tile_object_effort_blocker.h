#pragma once

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// A heavy block that enough basic poops can push over together. It falls away from them, onto whatever is there.
class TileObject_EffortBlocker : public TileObject_Enviroment {
 public:
  void Describe(Fields& fields) override;
  void OnEnviromentAwake() override;
  bool CanSendPoopOnMe(Ref<TileObject> poop) override;
  void AddPoopAttacking(Ref<Poop> poop) override;
  void RemovePoopAttacking(Ref<Poop> poop) override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  /// For a poop that begins to push. Of several in a row only the first groans.
  void PlayEffortSound(Ref<Poop> poop);

  int howManyPoopsNeeded = 2;
  float timeToSendPoops = 3;
  float fallHurtingRadius = 1.2f;
  int hurtTileObjectOnFall = 500;
  float fallDistance = 2.56f;

 private:
  void OnGeneratedDelegate();
  void OnUpdate();
  void EndEffort(bool topples);
  Vec2 FallAwayFromPushers() const;
  void UpdateEffortThrilling();
  Sequence EffortCompletedBlockerSequence(Vec2 direction);
  void Crush();

  Vec2 generatedPosition_{0};
  float effortTimer_ = -1;
  float soundEffortCooldown_ = 0;
  bool efortCompleteInProgress_ = false;
};

}  // namespace grubbin
