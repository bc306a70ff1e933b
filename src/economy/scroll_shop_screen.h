/*
 * Joins StripShop's strip handling to a singleton component, whose per-frame Update reaches the
 * strip's dragging only while the shop is visible.
 */
#pragma once

#include "economy/strip_shop_screen.h"

namespace grubbin {

/// The shop that sells fart scrolls.
class ScrollShopScreen : public SingletonBehaviour<ScrollShopScreen>, public StripShop {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override { UpdateStrip(); }

  void ShowScrollShopScreen(bool withResetOffset = true);
  void HideScrollShopScreen(bool unpauseGamePlay = true);

  Slots scrollShopSlots;
};

}  // namespace grubbin
