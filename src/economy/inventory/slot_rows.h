#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class Fart;
class Fartslot;
class LockableSlot;
class Poopslot;
class Recipe;

/// A row of three slots below the inventory's grid. They are made when it opens and destroyed when it closes.
class SlotRow : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  void SetVisible(bool shown);
  virtual void GenerateInstances() = 0;
  void DestroyInstances();

  Vec2 startOffset;
  float distanceX = 1.85f;
  Ref<LockableSlot> slotTemplate;
  Ref<Node> myTransform;
  Ref<Node> iconForPad;
  /// Shows the slots' tooltips one after another.
  std::string shortcutPad;

  std::vector<Ref<LockableSlot>> slots;
  int selectedIdx = 0;

 protected:
  static constexpr int kSlots = 3;

  void Open();
  void Close();
  Ref<LockableSlot> CreateSlot(int idx, std::string_view kind, Ref<Node> parent) const;
};

class PoopslotsSubscreen : public SlotRow {
 public:
  void ShowPoopslots() { Open(); }
  void HidePoopslots() { Close(); }
  void GenerateInstances() override;
  Ref<Poopslot> CreatePoopSlot(int idx, Ref<Recipe> recipe) const;
  static std::vector<Ref<Recipe>> GetUnlockedRecipes();
};

class FartslotsSubscreen : public SlotRow {
 public:
  void ShowFartslots() { Open(); }
  void HideFartslots() { Close(); }
  void GenerateInstances() override;
  Ref<Fartslot> CreateFartSlot(int idx, Ref<Fart> fart) const;
};

}  // namespace grubbin
