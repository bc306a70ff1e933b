#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

/// Upgrade levels for a developer run to start with.
class DebugUpgrades : public SingletonBehaviour<DebugUpgrades> {
 public:
  struct DebugUpgradesEntry {
    void Describe(Fields& fields);

    std::string name;
    int level = 0;
    int levelMax = 0;
    std::string value;
  };

  void Describe(Fields& fields) override;
  void OnEnabled() override { RefreshUpgrades(); }

  void SetDebugUpgradesIntoGameplay();
  /// Brings the list in line with the slots of the interface's template.
  void RefreshUpgrades();
  void SetEntryLevel(std::string_view name, int level);
  /// Null when there is none.
  DebugUpgradesEntry* FindDebugUpgradeEntryWith(std::string_view name);

  std::vector<DebugUpgradesEntry> debugUpgrades;
  Ref<Node> interfaceTemplate;
};

}  // namespace grubbin
