#pragma once

#include <string>
#include <vector>

#include "economy/tab_button.h"

namespace grubbin {

class MenuButtonSwitcher;
class UpgradeSlot;

/// The tab of one upgrade tree.
class UpgradeFold : public TabButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

  void SetActiveFold();
  void SetGreyed();
  bool IsActiveFold() const { return foldVisible; }

  Ref<Node> tree;
  std::vector<Ref<UpgradeSlot>> slotsInFold;
  /// Shows until the recipe has been found.
  Ref<Text> notAccessibleText;
  std::string recipeName;
  Ref<Text> headerText;
  std::string headerTextId;
  Ref<MenuButtonSwitcher> padButtonFirstSelect;

 private:
  void SetTreeActive(bool active);
};

/// Buys the next level of the upgrade whose details show.
class UpgradeButtonBuy : public IngameButton {
 public:
  /// Disables it during a purchase.
  static constexpr std::string_view kBuying = "upgrade";

  void Describe(Fields& fields) override;
  bool Show(std::string_view blocker) override;
  bool Hide(std::string_view blocker) override;
  bool IsTouchInRadius() override;
  void OnClick() override;
  void OnClickDisabled() override;

  Ref<Text> label;

  Ref<UpgradeSlot> myUpgradeSlot;
};

}  // namespace grubbin
