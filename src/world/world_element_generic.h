#pragma once

#include <string_view>
#include <vector>

#include "core/pool.h"
#include "engine/base/ordered_map.h"

namespace grubbin {

/// The templates of one family of elements that the chamber in play uses, each with its pool.
class WorldElementGeneric {
 public:
  /// Makes a pool for it under `poolParent`, unless its id has one.
  void AddType(Ref<PoolElementBehaviour> elementTemplate, Ref<Node> poolParent);
  bool IsPoolExistForElement(std::string_view elementId) const { return pools_.Contains(elementId); }
  Ref<Pool> GetPoolWithId(std::string_view elementId) const { return pools_.Get(elementId); }
  Ref<PoolElementBehaviour> GetTypeWith(std::string_view elementId) const;

 private:
  OrderedMap<Ref<Pool>> pools_;
};

}  // namespace grubbin
