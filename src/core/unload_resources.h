#pragma once

#include "core/singleton_behaviour.h"

namespace grubbin {

class UnloadResources : public SingletonBehaviour<UnloadResources> {
 public:
  void OnCreated() override;

  /// Hands free memory back to the system. Pictures that nothing shows go by themselves, with every scene load.
  static void Unload();
};

}  // namespace grubbin
