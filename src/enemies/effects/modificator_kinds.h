#pragma once

#include "enemies/modificator.h"

namespace grubbin {

/// Hurts a tile object in waves. The hero is hurt when it begins and when it runs out, and may lose items in between.
class ModificatorPoisoned : public Modificator {
 public:
  void Describe(Fields& fields) override;
  bool CanBeAdded(Ref<TileObject> to) override;
  void StartModificator() override;
  void UpdateModificator() override;
  void OnTimeOutModificator() override { HurtHero(); }
  void EndModificator() override;

  float timePerPoisonWave = 2.5f;
  int onWaveMinusHp = 1;
  /// In half-hearts.
  int onWaveMinusHpPlayer = 1;
  bool onWaveDropItem = false;

  float poisonTimer = 0;

 private:
  void HurtHero();
  void DropOneItem();
};

/// Only an icon.
class ModificatorBurning : public ModificatorPoisoned {
 public:
  void StartModificator() override {}
  void UpdateModificator() override {}
  void EndModificator() override {}
};

/// Multiplies the damage that its owner deals by `multiplyValue`, which starts as `attakMultiplier`. The power fart
/// sets it from its upgrade, which would otherwise buy nothing.
class ModificatorPower : public Modificator {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view) override { multiplyValue = attakMultiplier; }
  int ModifyMinusHp(int minusHp) override { return static_cast<int>(multiplyValue * static_cast<float>(minusHp)); }

  float attakMultiplier = 2;
};

/// Only for what can move.
class ModificatorSlow : public Modificator {
 public:
  bool CanBeAdded(Ref<TileObject> to) override;
};

/// Freezes an enemy, and holds a poop or the hero still.
class ModificatorStunned : public Modificator {
 public:
  void StartModificator() override;
  void EndModificator() override;
};

/// Leaves an egg where its owner dies.
class ModificatorTapeworm : public Modificator {
 public:
  void OnDeadModificator() override;
};

}  // namespace grubbin
