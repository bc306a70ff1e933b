#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace grubbin {

/// The player's ears, usually on the camera. Of several, the one switched on last hears; with none, distance and
/// direction do not count.
class AudioListener : public Component {
 public:
  static std::optional<Vec3> ActivePosition();

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace grubbin
