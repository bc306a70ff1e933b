#pragma once

#include "hero/poop.h"

namespace grubbin {

/// What the basic poop and the spiky one share: their upgrades, and the work that only they can do.
class PlainPoop : public Poop {
 public:
  std::string_view GetUpgradeMaxNumberId() const override { return "ApoopNumber"; }
  std::string_view GetUpgradeExtraSpeedId() const override { return "ApoopSpeed"; }
  std::string_view GetUpgradeExtraAttackId() const override { return "ApoopAttack"; }
  std::string_view GetUpgradeLuckyDropId() const override { return "ApoopLuckyDrop"; }
  std::string_view GetUpgradeToPoopId() const override { return "ApoopSpikey"; }
  std::string_view GetUpgradeNuggetsId() const override { return "ApoopNuggets"; }

  void Attacking_Enter() {
    Poop::Attacking_Enter();
    StartWorkOrLunges();
  }
};

}  // namespace grubbin
