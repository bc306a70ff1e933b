#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chamber_objects/item.h"
#include "core/singleton_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "interface/big_particle.h"
#include "world/world_element_generic.h"

namespace grubbin {

/// Hands out pooled particles by id, such as "Particles/Dust", and runs the lasting effects that have a name.
/// An unknown id gives no particle.
class ParticlesManager : public SingletonBehaviour<ParticlesManager> {
 public:
  void OnCreated() override;

  /// A `lifeTime` of 0 keeps the particle's own.
  Ref<BigParticle> CreateParticleAt(std::string_view id, Vec3 position, float delay = 0, float lifeTime = 0,
                                    Ref<Node> transformParent = {});
  Ref<BigParticle> CreateParticleAt(std::string_view id, Vec3 position, Color color, float delay = 0,
                                    Ref<Node> transformParent = {});
  Ref<BigParticle> CreateParticleWithDirection(std::string_view id, Vec3 position, Vec2 dir, Color color,
                                               float delay = 0, Ref<Node> transformParent = {});
  Ref<BigParticle> CreateParticleInTheRadius(std::string_view id, Vec3 position, Vec2 radiusRange, Color color,
                                             float delay = 0);
  Ref<BigParticle> CreateParticleInTheRect(std::string_view id, Vec3 position, Vec2 offsetRange, Color color,
                                           float delay = 0);
  /// Dust on the floor along the outline of an area attack.
  void CreateParticlesEllipse(Vec2 pos, float radius, Color color);
  /// Such outlines one after another, growing up to `radius`.
  void StartRadiusDustParticles(Vec2 pos, float radius, Color color);

  /// Sparkles around a node until `StopParticleSequence`. The tile object, which may be none, plays "magicdust".
  void CreateParticleSequenceSparks(std::string_view sequenceName, bool withVolumeFadingOut, Ref<Node> followed,
                                    Ref<TileObject> parentTileObject, Vec2 radiusRange, Vec2 intervalRange,
                                    std::vector<Color> colors);
  void CreateParticleSequenceSparks(std::string_view sequenceName, bool withVolumeFadingOut, Ref<Node> followed,
                                    Ref<TileObject> parentTileObject, Vec2 radiusRange, Vec2 intervalRange,
                                    Item::DropType colorForDrop);
  /// The same with any particle, around the place where the node is now.
  void CreateParticleSequenceAura(std::string_view sequenceName, std::string_view id, Ref<Node> followed,
                                  Vec2 radiusRange, Vec2 intervalRange, Color color, float offsetY);
  void StopParticleSequence(Ref<TileObject> parentTileObject, std::string_view sequenceName,
                            bool stopImmediately = false);

  OrderedMap<SequenceHandle> particleSequencesDict;

 private:
  bool IsNameFree(std::string_view operation, std::string_view sequenceName) const;
  Sequence RadiusDustSequence(Vec2 pos, float radius, Color color);
  Sequence SparksSequence(bool withVolumeFadingOut, Ref<Node> followed, Ref<TileObject> parentTileObject,
                          Vec2 radiusRange, Vec2 intervalRange, std::vector<Color> colors);
  Sequence AuraSequence(std::string id, Vec3 position, Vec2 radiusRange, Vec2 intervalRange, Color color);

  WorldElementGeneric worldElementsParticles_;
};

}  // namespace grubbin
