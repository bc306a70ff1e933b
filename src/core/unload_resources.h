#pragma once

#include "core/singleton_behaviour.h"

namespace grubbin {

class UnloadResources : public SingletonBehaviour<UnloadResources> {
 public:
  void OnCreated() override;

  /// Lets go of the pictures that nothing shows any more, and hands free memory back to the system.
  static void Unload();
};

}  // namespace grubbin
