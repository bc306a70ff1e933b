#pragma once

#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace grubbin {

class MenuButton;
class ShopScreenExtension;

/// A menu button's place in the pad's navigation. One of them has the focus and shows arrows; the stick moves the focus
/// to a neighbour, A clicks, and a shortcut clicks from anywhere.
class MenuButtonSwitcher : public Component {
 public:
  /// The one on the button's node, or none.
  static Ref<MenuButtonSwitcher> Of(const MenuButton& button);

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;
  void Update() override;

  /// Takes the focus, unless that screen remembers a usable button of its own.
  void SetFirstSelection(std::string_view scrId = "");
  void SetNewSelection(Ref<MenuButtonSwitcher> mbs);
  void HideSelection();
  /// Clicks the button when one of its shortcuts is pressed, and tells whether it did.
  bool ShortcutUsed();
  /// For a screen that sets the neighbours itself: a node without any gets no arrows.
  void CreateSelectionSpriteRenderers();

  /// The one on its own node, unless the template names another.
  Ref<MenuButton> myMenuButton;
  std::string screenId;
  Ref<MenuButtonSwitcher> menuButtonOnLeft;
  Ref<MenuButtonSwitcher> menuButtonOnRight;
  Ref<MenuButtonSwitcher> menuButtonOnTop;
  Ref<MenuButtonSwitcher> menuButtonOnBottom;
  /// Takes the focus when a move lands on a hidden or disabled button.
  Ref<MenuButtonSwitcher> menuButtonAlternative;
  std::string padShortcutButton;
  std::string alternativePadShortcutButton;
  /// The row that scrolls when the focus moves sideways.
  Ref<ShopScreenExtension> shopScreenExtension;
  /// A move from here calls the new button's `OnClick`.
  bool clickOnSelection = false;
  bool canSelectDisabled = false;
  /// Drawn pointing down. The children "PadSelection1" and "PadSelection2", if any, place the left and right arrow.
  Sprite selectionSprite;
  bool onlyLeftSelection = false;
  /// It has arrows even without a neighbour.
  bool oneSelectionByTheReason = false;

  static inline PerRun<Ref<MenuButtonSwitcher>> selectedMenuButton;

 private:
  Ref<Node> CreateArrow(bool left);
  void PulseArrow(Ref<Node> arrow);
  void MoveFocus(Vec2 push);
  bool TryMoveTo(Ref<MenuButtonSwitcher> neighbour);

  /// Set by every action, and cleared once the pad is at rest: one push does one thing.
  static inline PerRun<bool> changed_{false};
  static inline PerRun<OrderedMap<Ref<MenuButtonSwitcher>>> buttonsSelectedOnScreen_;

  Ref<Node> leftArrow_;
  Ref<Node> rightArrow_;
  float selectedTimer_ = 0;
};

}  // namespace grubbin
