#pragma once

#include "interface/ingame_button.h"

namespace grubbin {

class IngameButtonInventory : public IngameButton {
 public:
  void OnDisabled() override;
  void UpdateIngameButton() override;
  void OnClick() override;

  /// Brings the button out before the first poop.
  void SetFirstItemCollected();
  bool GetFirstItemCollected() const { return firstItemCollected; }

  bool firstItemCollected = false;

 private:
  Sequence ClickSequence();
};

}  // namespace grubbin
