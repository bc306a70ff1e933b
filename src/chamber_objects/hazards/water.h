#pragma once

#include <string>
#include <utility>
#include <vector>

#include "chamber_objects/tile_object_enviroment.h"
#include "engine/render/renderer.h"

namespace grubbin {

/// One tile of a pool, stream or well, which slows whoever wades through it. It is polluted until its socks basket is
/// gone or the quest about it is done.
class TileObject_Water : public TileObject_Enviroment {
 public:
  enum class Type { Clean, Polluted, Swamp };

  /// The tag of the wells, which all baskets foul together.
  static constexpr std::string_view kWellTag = "w_all";

  void Describe(Fields& fields) override;
  void OnEnviromentAwake() override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  /// Its speed changes at once; unless `immediately`, its tint follows a little later.
  void SetClean(bool immediately);
  void SetPolluted();
  void SetSwamp() { TakeLook(swampColor, swampSpeedModificator, randomParticleColorSwamp); }

  Type type = Type::Clean;
  Color cleanColor;
  Color pollutedColor;
  Color swampColor;
  float cleanSpeedModificator = 1;
  float pollutedSpeedModificator = 1;
  float swampSpeedModificator = 1;
  Color randomParticleColorClean;
  Color randomParticleColorPolluted;
  Color randomParticleColorSwamp;
  std::string waterTag;
  /// What floats on the water, one of them on each cell: ripples, glints, a lily pad.
  std::vector<Sprite> glints;

 private:
  void OnGeneratedDelegate();
  void TakeLook(Color tint, float speed, Color particleColor);
  Sequence ClearUpSequence();
  void Ripple();
  void Splash();
  /// Each layer under `Mesh` keeps the shade it is drawn in, of whatever colour the water has.
  void Tint(Color tint);

  std::vector<std::pair<Ref<Renderer>, Color>> layers_;
  SequenceHandle clearingUp_;
  bool heroIsIn_ = false;
  float standAnimationProgress_ = 1;
};

/// Fouls the waters that carry its tag, and the wells, until it is destroyed.
class TileObject_SocksBasket : public TileObject_Enviroment {
 public:
  using Waters = std::vector<Ref<TileObject_Water>>;

  void Describe(Fields& fields) override;
  void OnEnviromentAwake() override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  void SetWatersList(Waters waters) { myWaters_ = std::move(waters); }
  static void SetWaterPolluted(const Waters& waters);
  static void SetWaterClean(const Waters& waters, bool immediately);
  /// The wells are clean only when no basket of the chamber is left.
  static void UpdateSourceOfWellWaters(bool immediately);

  std::string myWaterTag;

 private:
  void OnSceneStart();

  Waters myWaters_;
};

}  // namespace grubbin
