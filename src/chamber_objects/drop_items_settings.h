#pragma once

#include <functional>

#include "core/singleton_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"

namespace grubbin {

class TileObject;

/// The arc in which things are thrown to a tile, and the colours in which precious ones sparkle.
class DropItemsSettings : public SingletonBehaviour<DropItemsSettings> {
 public:
  void Describe(Fields& fields) override;

  /// Flies the object between two points at the depth of the second, on engine time. `afterStep` follows each move.
  static Sequence ArcSequence(Ref<TileObject> object, Vec2 from, Vec3 to, std::function<void()> afterStep = {});

  /// The height for each tile of the way, over the share of the way.
  Curve curveYOffset;
  /// The share of the way over the share of the time.
  Curve curveYTempo;
  /// In units a second.
  float globalTempo = 1;
  float itemDropIntevalTime = 0.1f;
  Color storyItemSparksColor;
  Color collectarbleItemSparksColor;
  Color gemItemSparksColor;
};

}  // namespace grubbin
