#pragma once

#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

class ExitButtonFromShops;
class IngameResource;
class ShopFold;

/// The frame that the four shops share: their tabs, the exit button and the two counters.
class ShopFoldsScreen : public SingletonBehaviour<ShopFoldsScreen> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  void ShowShopFoldsScreen(std::string_view idToActive);
  void HideShopFoldsScreen(bool leaveExitButton = false);
  void RefreshResourcesNumbers();
  /// For a moment after this, the exit button and the pad's clicks are refused.
  void SetEnterCoolDown();
  bool IsEnterCooldownActive() const { return enterCooldown > 0; }
  void SetFoldsAndExitVisible(bool shown);
  Ref<ShopFold> GetFoldWith(std::string_view id) const;
  bool IsVisible() const { return isVisible; }

  /// Closes the shops that are not the tab's; "" closes them all.
  static void CloseShopsBut(std::string_view id);
  /// Closes the others and opens the tab's.
  static void SwitchTo(std::string_view id);
  /// Says that the coins do not suffice, and leads to the coin shop if the player wants.
  void StartNotEnoughCoinsPopup() { Start(PopupWithNotEnoughtCoins()); }

  std::vector<Ref<ShopFold>> shopFolds;
  Ref<ExitButtonFromShops> exitButton;
  Ref<IngameResource> poopcoinsIndicator;
  Ref<IngameResource> gemsIndicator;
  Ref<Node> padHints;
  Ref<Node> background;

  float enterCooldown = 0;
  bool isVisible = false;

 private:
  static Sequence PopupWithNotEnoughtCoins();
  void CycleTabs();
  void Activate(Ref<ShopFold> active);
  void Reset();
};

}  // namespace grubbin
