#pragma once

#include "engine/scene/node.h"

namespace grubbin {

class MenuButton;

/// Portraits and thanks. It only shows and hides what its template holds.
class MenuCreditsScreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override { Hide(); }

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Ref<MenuButton> buttonBackToMenu;
  /// The portraits, the texts and their frames.
  Ref<Node> contents;

 private:
  void SetShown(bool shown);
};

}  // namespace grubbin
