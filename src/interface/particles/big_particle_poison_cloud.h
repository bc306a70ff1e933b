#pragma once

#include "chamber_objects/cloud_life.h"
#include "interface/big_particle.h"

namespace grubbin {

class Tile;

/// A cloud that swells up over one tile, poisons whoever stands there for a while, and puffs out.
class BigParticle_PoisonCloud : public BigParticle {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void SetParticlePosition(Vec3 position) override { GetNode().SetPosition3(position); }

  CloudLife life;

 private:
  void OnUse() override;
  void Step() override;
  void Poison() const;

  Ref<Tile> myTile_;
};

}  // namespace grubbin
