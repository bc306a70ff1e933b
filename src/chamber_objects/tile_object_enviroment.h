#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "world/tile_object.h"

namespace grubbin {

/// Scenery, and the base of the objects that stand still. A chamber may turn, tint and scale it, and its template may
/// give it drifting particles and, now and then, a puff.
class TileObject_Enviroment : public TileObject {
 public:
  void Describe(Fields& fields) override;
  void LateUpdate() override { OnEnviromentLateUpdate(); }

  /// A kind that overrides this instead of `OnEnviromentAwake` has no rotation, replayed death, particles or puff.
  void OnAwakeAndRegisterDelegates() override;
  virtual void OnEnviromentAwake() {}
  virtual void OnEnviromentLateUpdate() {}

  bool CanHurtTileObject(Ref<TileObject> target) override;
  void UpdateSortZ() override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  /// They start only once: after a stop they stay off.
  void StartRandomParticles();
  void StopRandomParticles() { randomParticles_.Stop(); }

  bool aboveEverything = false;
  int rotationZ = 0;
  Ref<SpriteRenderer> mountainFartParticleSpriteRenderer;
  std::vector<Sprite> mountainFartSprites;
  Color mountainFartColor;
  /// Emitted at the points "RandomParticle1", "RandomParticle2" and so on; "" for none.
  std::string randomParticleName;
  Color randomParticleColor;
  Vec2 randomParticleTimeIntervalRange{1, 1};

 private:
  void SetOptionValues();
  std::vector<Ref<Node>> LookForRandomParticlesPoints() const;
  Sequence RandomParticlesSequence(std::vector<Ref<Node>> points);
  void ResetMountainParticleTimer();
  void OnVisibleUnpdate();
  Sequence MountainParticleSequence();

  SequenceHandle randomParticles_;
  bool randomParticlesStarted_ = false;
  float mountainParticlesTimer_ = 0;
  bool sortZOnce_ = false;
};

}  // namespace grubbin
