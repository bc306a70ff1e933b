#pragma once

#include "engine/scene/component.h"

namespace grubbin {

/// Sets the chamber into its region: the light, and ground and thickets as far as the camera can see. None of it takes
/// part in play. It comes after the world in the scene, since it needs the finished grid.
class Surroundings : public Component {
 public:
  void OnFirstActive() override;
};

}  // namespace grubbin
