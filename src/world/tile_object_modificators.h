#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace grubbin {

class Modificator;
class TileObject;

/// The status effects on one tile object, or on the hero when it has no `myTileObject`. Names may have any letter case.
class TileObjectModificators : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  /// Restarts the effect if it is there already. None for an unknown name, and when the effect refuses this owner.
  /// A time of 0 is the effect's own duration.
  Ref<Modificator> AddModificatorWith(std::string_view name, float timerNotDefault = 0);
  Ref<Modificator> GetModificatorWith(std::string_view id) const;
  bool ContainsId(std::string_view id) const { return static_cast<bool>(GetModificatorWith(id)); }

  /// These two leave the icons as they are.
  void RemoveModificatorWith(Ref<Modificator> modificator);
  void RemoveAllModificators();
  void RemoveModificatorsOnHeal();
  void UpdateIcons() const;

  /// The damage that the owner deals under its effects.
  int CalculateMinusHp(int minusHp) const;

  /// The parent of the effects' nodes; this component's own node unless it is authored.
  Ref<Node> modificatorsTransform;
  Ref<TileObject> myTileObject;
  std::vector<Ref<Modificator>> modificators;

 private:
  Ref<Modificator> CreateModificatorAndStartWith(std::string_view name, float timerNotDefault);
};

}  // namespace grubbin
