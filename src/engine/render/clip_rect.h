#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace grubbin {

/// Cuts every renderer on its node and below it to an upright box, for areas that scroll. Nested boxes intersect.
class ClipRect : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override { roster_.Join(*this); }
  void OnDisabled() override { roster_.Leave(); }

  /// In the world.
  Rect Bounds() const;
  /// What is left for a node by all the boxes over it; none when there is no such box.
  static std::optional<Rect> Over(const Node& node);

  Vec2 size{1, 1};
  /// The box's centre in the node's space.
  Vec2 offset{0, 0};

 private:
  Roster<ClipRect> roster_;
};

}  // namespace grubbin
