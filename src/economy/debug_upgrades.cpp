/*
 * Keeps a list of upgrade levels for debugging and applies it to the upgrade shop. RefreshUpgrades
 * matches the list to the slots under interfaceTemplate, while SetDebugUpgradesIntoGameplay writes
 * the levels to the slots of the live shop, found by name.
 */
#include "economy/debug_upgrades.h"

#include "core/globals.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/base/lists.h"
#include "engine/resources/fields.h"

namespace grubbin {

// levelMax and value are left out, as RefreshUpgrades derives them from the slots.
void DebugUpgrades::DebugUpgradesEntry::Describe(Fields& fields) {
  fields("name", name);
  fields("level", level);
}

void DebugUpgrades::Describe(Fields& fields) {
  fields("debugUpgrades", debugUpgrades);
  fields("interfaceTemplate", interfaceTemplate);
}

void DebugUpgrades::SetDebugUpgradesIntoGameplay() {
  const auto shop = UpgradeShopScreen::DoesInstanceExist();
  if (!shop) return;
  for (const auto& entry : debugUpgrades) {
    if (const auto slot = shop->GetUpgradeSlot(entry.name)) slot->SetLevel(entry.level);
  }
}

void DebugUpgrades::RefreshUpgrades() {
  std::vector<std::string> names;
  for (const std::string_view tree : {"GrubbinUpgradeTree", "APoopUpgradeTree"}) {
    const auto upgrades = interfaceTemplate->Find(fmt::format("UpgradeShopScreen/MeshToRescale/{}/Upgrades", tree));
    for (const auto& slot : upgrades->GetComponentsInChildren<UpgradeSlot>()) {
      names.push_back(slot->GetUpgradeName());
      DebugUpgradesEntry* entry = FindDebugUpgradeEntryWith(names.back());
      // The pointer is good only until the list grows again, so it is used within this pass.
      if (!entry) entry = &debugUpgrades.emplace_back(DebugUpgradesEntry{.name = names.back()});
      entry->levelMax = slot->GetMaxLevel();
      // Clamping comes before the value is looked up: a level of 7 with a maximum of 5 becomes 5,
      // and the value is that of level 5.
      entry->level = std::clamp(entry->level, 0, entry->levelMax);
      entry->value = Globals::Float2String(slot->GetValueFor(entry->level));
    }
  }
  // Drops the entries that have no slot in either tree.
  std::erase_if(debugUpgrades, [&](const auto& entry) { return !Contains(names, entry.name); });
}

// The level may be out of range; the refresh clamps it.
void DebugUpgrades::SetEntryLevel(std::string_view name, int level) {
  if (DebugUpgradesEntry* entry = FindDebugUpgradeEntryWith(name)) entry->level = level;
  RefreshUpgrades();
}

DebugUpgrades::DebugUpgradesEntry* DebugUpgrades::FindDebugUpgradeEntryWith(std::string_view name) {
  const auto found = std::ranges::find(debugUpgrades, name, &DebugUpgradesEntry::name);
  return found == debugUpgrades.end() ? nullptr : &*found;
}

}  // namespace grubbin
