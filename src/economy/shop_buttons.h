#pragma once

#include <string>

#include "economy/tab_button.h"

namespace grubbin {

/// The tab of one shop.
class ShopFold : public TabButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;
  bool IsTouchInRadius() override;

  void SetActiveFold();
  void SetGreyed() { foldVisible = false; }
  bool IsActive() const { return foldVisible; }

  /// "items", "scrolls", "coins" or "upgrades".
  std::string id;
  std::string soundIdToPlay;
};

class ExitButtonFromShops : public IngameButton {
 public:
  /// Hides it during the purchase of an upgrade.
  static constexpr std::string_view kUpgrading = "upgradeprogress";

  void UpdateIngameButton() override;
  void OnClick() override;
};

}  // namespace grubbin
