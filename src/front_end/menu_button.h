#pragma once

#include <optional>
#include <string>

#include "core/globals.h"
#include "engine/base/color.h"
#include "engine/base/per_run.h"
#include "engine/scene/node.h"

namespace grubbin {

class Collider;
class InterfaceAttachTo;
class PadShortcutIcon;
class Text;

/// The base of every button of the menus and shops. Its mesh, collider and caption lie on nodes below its own, because
/// hiding deactivates those and must not stop the button itself.
class MenuButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override { ReloadTexts(); }
  void Update() override;

  /// Runs first in `SetVisible`. With false the flag changes and the look does not.
  virtual bool OnMenuButtonVisible([[maybe_unused]] bool shown) { return true; }
  virtual void OnMenuButtonAwake() {}
  /// In every frame in which the button would react.
  virtual void OnMenuButtonUpdate() {}
  virtual bool CanMenuButtonPadShortcutBeUsed(bool canSelectDisabled);
  /// The click: a release over the button, or the pad's press.
  /// It sets no latch: only a new button clears one, so an upgrade slot's click would freeze every menu until then.
  virtual Sequence OnClickUp() { return {}; }
  /// In every frame in which the pointer is held over it.
  virtual void OnClick() {}

  /// These two stand in for the engine's: a disabled button looks it, and still takes its steps.
  virtual void SetEnabled(bool enabled);
  bool IsEnabled() const { return isEnabled; }
  void SetVisible(bool shown);
  bool IsVisible() const { return visible; }

  void ReloadTexts();
  /// Takes the present place as the one that a press drops it from. The depth is left alone: it orders the drawing.
  void RefreshStartPosition() { startButtonPosition = GetNode().LocalPosition(); }

  /// Holds every button still from the start of a slot until the next scene.
  static bool IsClickLatched();
  static void SetClickLatch(bool latched);

  /// Its children show and hide with the button; those of its child "Frame" also fade or grey while it is disabled.
  Ref<Node> meshObject;
  Ref<Collider> myCollider;
  Ref<Text> captionText;
  Ref<InterfaceAttachTo> interfaceAttachTo;
  Ref<PadShortcutIcon> padShortcutIcon;
  std::string textKey;
  bool enableOnStart = true;
  bool dropOnTouch = true;
  bool greyedOnDisabled = false;
  bool canBeClickedDuringNoInternetConnectionPopup = false;

  /// Where the pointer was last held.
  Vec2 touchPosition = Globals::BadVector2;
  /// The pointer is held over it in this frame.
  bool clicked = false;
  Vec2 startButtonPosition{0};
  Color textColor;
  bool visible = true;
  bool isEnabled = true;

 protected:
  /// Whether `touchPosition` lies in the hit area.
  bool IsTouched() const;
  void UpdateDropOnTouch();

 private:
  bool IsLive() const;
  /// A screen may disable its buttons before they are created.
  void RememberTextColor();
  void ShowEnabledLook();

  /// The scene load during which the latch was set, so that the next load lifts it.
  static inline PerRun<std::optional<int>> menuButtonClicked_;

  bool knowsTextColor_ = false;
};

}  // namespace grubbin
