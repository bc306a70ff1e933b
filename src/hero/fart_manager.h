#pragma once

#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"
#include "engine/base/ordered_map.h"

namespace grubbin {

class Fart;

/// Makes one of each fart when the first manager is created, and keeps them for the run.
class FartManager : public SingletonBehaviour<FartManager> {
 public:
  void OnCreated() override;

  /// By its template's name, such as "FartHeal".
  static Ref<Fart> GetFartWith(std::string_view name);
  static std::vector<Ref<Fart>> GetFartsList();

 private:
  static inline PerRun<OrderedMap<Ref<Fart>>> allFarts_;
};

}  // namespace grubbin
