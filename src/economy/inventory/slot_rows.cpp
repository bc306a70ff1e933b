/*
 * Builds and tears down the two slot rows, one for recipes and one for farts. `Open` shows a row,
 * removes its old slots and calls the subclass's `GenerateInstances`, which appends new ones to
 * `slots`; `Close` hides the row and removes them. Between the two, `Update` lets a pad button
 * step through the tooltips.
 */
#include "economy/inventory/slot_rows.h"

#include "core/input_manager.h"
#include "economy/inventory/inventory_slots.h"
#include "engine/resources/fields.h"
#include "hero/fart.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_poops_panel.h"
#include "interface/screen_effects.h"

namespace grubbin {

void SlotRow::Describe(Fields& fields) {
  fields("startOffset", startOffset);
  fields("distanceX", distanceX);
  fields("slotTemplate", slotTemplate);
  fields("myTransform", myTransform);
  fields("iconForPad", iconForPad);
  fields("shortcutPad", shortcutPad);
}

void SlotRow::Update() {
  // The empty check also protects the modulo below from a zero divisor.
  if (slots.empty() || !InputManager::IsPad() || !InputManager::Instance()->CheckShortcutButtonFromString(shortcutPad))
    return;
  slots[selectedIdx]->ShowTooltip();
  // With three slots the presses show 0, 1, 2 and then 0 again.
  selectedIdx = (selectedIdx + 1) % Count(slots);
}

void SlotRow::SetVisible(bool shown) {
  myTransform->SetActive(shown);
  iconForPad->SetActive(InputManager::IsPad());
  selectedIdx = 0;
}

void SlotRow::Open() {
  SetVisible(true);
  // `GenerateInstances` appends, so a second `Open` without a `Close` would otherwise add three
  // more slots.
  DestroyInstances();
  GenerateInstances();
}

void SlotRow::Close() {
  SetVisible(false);
  DestroyInstances();
}

void SlotRow::DestroyInstances() { DestroyAll(slots); }

Ref<LockableSlot> SlotRow::CreateSlot(int idx, std::string_view kind, Ref<Node> parent) const {
  const auto slot = Instantiate(slotTemplate, parent);
  slot->GetNode().SetName(fmt::format("{}_{}", kind, idx));
  slot->GetNode().SetLocalPosition(startOffset + Vec2(distanceX * static_cast<float>(idx), 0));
  slot->GetNode().SetActive(true);
  return slot;
}

std::vector<Ref<Recipe>> PoopslotsSubscreen::GetUnlockedRecipes() {
  std::vector<Ref<Recipe>> recipes;
  for (const auto& button : IngamePoopsPanel::Instance()->poopButtonsList) recipes.push_back(button->myRecipe);
  return recipes;
}

void PoopslotsSubscreen::GenerateInstances() {
  std::vector<Ref<Recipe>> recipes = GetUnlockedRecipes();
  // Pads with null or cuts the surplus: two recipes become two and a null, five become the first
  // three. The loop can then index all `kSlots` entries.
  recipes.resize(kSlots);
  for (int idx = 0; idx < kSlots; ++idx) slots.emplace_back(CreatePoopSlot(idx, recipes[idx]));
}

Ref<Poopslot> PoopslotsSubscreen::CreatePoopSlot(int idx, Ref<Recipe> recipe) const {
  const auto slot = CreateSlot(idx, "Poopslot", myTransform).As<Poopslot>();
  slot->Clear();
  if (recipe) slot->SetWith(recipe);
  return slot;
}

void FartslotsSubscreen::GenerateInstances() {
  const auto& buttons = IngameFartsPanel::Instance()->fartButtons;
  for (int idx = 0; idx < kSlots; ++idx) {
    // Not whether its button shows: the HUD is hidden while the inventory is open.
    const bool unlocked = idx < Count(buttons) && buttons[idx]->myFart->IsFartUnlocked();
    // A locked fart leaves its own slot empty, and later farts don't move up.
    slots.emplace_back(CreateFartSlot(idx, unlocked ? buttons[idx]->myFart : nullptr));
  }
}

Ref<Fartslot> FartslotsSubscreen::CreateFartSlot(int idx, Ref<Fart> fart) const {
  const auto slot = CreateSlot(idx, "Fartslot", myTransform->Find("Instances")).As<Fartslot>();
  slot->Clear();
  if (fart) slot->SetWith(fart);
  return slot;
}

}  // namespace grubbin
