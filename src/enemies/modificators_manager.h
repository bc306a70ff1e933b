#pragma once

#include <string_view>

#include "core/singleton_behaviour.h"
#include "engine/base/ordered_map.h"

namespace grubbin {

class Modificator;
class Player;
class TileObject;

/// Makes status effects from the templates in "Modificators", by their names in lower case.
class ModificatorsManager : public SingletonBehaviour<ModificatorsManager> {
 public:
  void OnCreated() override;

  /// A copy under the owner's list, not yet started. None for an unknown name, and when the effect refuses the owner.
  Ref<Modificator> CreateModificatorWith(Ref<TileObject> to, std::string_view name);
  Ref<Modificator> CreateModificatorWith(Ref<Player> player, std::string_view name);
  Ref<Modificator> GetModificatorTemplateWith(std::string_view id) const { return allModificatorTemplates->Get(id); }

 private:
  Ref<Modificator> Require(std::string_view name, std::string_view ownerKind) const;

  static inline PerRun<OrderedMap<Ref<Modificator>>> allModificatorTemplates;
};

}  // namespace grubbin
