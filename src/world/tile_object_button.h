#pragma once

#include "engine/resources/fields.h"
#include "engine/scene/component.h"

namespace grubbin {

/// Marks the tile object on its node as one that poops press instead of striking it.
class TileObjectButton : public Component {
 public:
  void Describe(Fields& fields) override { fields("timeToSendPoops", timeToSendPoops); }

  /// The seconds that a press takes.
  float timeToSendPoops = 3;
};

}  // namespace grubbin
