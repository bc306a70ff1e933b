#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace grubbin {

/// The base of everything that is taken from a `Pool` and put back instead of being made and destroyed. A `Ref` to one
/// that was put back stays valid and may see its next life.
class PoolElementBehaviour : public Component {
 public:
  enum class Region { None, Tutorial, Town, Wild, Swamp, Ruins, All };

  void Describe(Fields& fields) override;
  /// A template under "Elements/" takes its element id from its path.
  void OnLoaded(std::string_view contentPath) override;

  Ref<PoolElementBehaviour> Use();
  void StopUse();
  bool IsInUse() const { return inUse; }

  /// "Items" and "Carrot" of "Items/Carrot".
  std::string GetKindId() const;
  std::string GetNameId() const;

  std::string elementId;
  Region region = Region::All;

  bool inUse = false;
  Event<> onUse;
  Event<> onStopUse;
};

}  // namespace grubbin
