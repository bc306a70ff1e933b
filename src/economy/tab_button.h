#pragma once

#include "interface/ingame_button.h"

namespace grubbin {

class Collider;

/// A button that is hit by a collider, and of which one in a row is the active one.
class TabButton : public IngameButton {
 public:
  void Describe(Fields& fields) override;
  /// Only the first test of a frame can succeed.
  bool IsTouchInRadius() override;
  void UpdateButtonsColors(bool enabled) override;

  /// Nothing in a shop may change under a popup, a discovery or a purchase.
  static bool IsShopBusy();

  Ref<Collider> myCollider;

  /// It is the active one.
  bool foldVisible = true;
};

}  // namespace grubbin
