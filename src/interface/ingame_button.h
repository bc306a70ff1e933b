#pragma once

#include <string>
#include <string_view>

#include "core/token_list.h"
#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace grubbin {

class InterfaceAttachTo;
class PadShortcutIcon;
class Sprite;
class SpriteRenderer;
class Text;

/// The base of the round buttons of the interface. Whether one shows and whether it works are each decided by a list
/// of tokens, so any number of callers can hide or disable it independently.
class IngameButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  /// Runs first in every frame, also while the button is hidden.
  virtual void UpdateIngameButton() {}
  virtual void AwakeIngameButton() {}
  /// Both tell whether the call switched the pictures. `Hide("")` adds no token, and `Show("")` removes them all.
  virtual bool Hide(std::string_view blocker);
  virtual bool Show(std::string_view blocker);
  virtual void OnClick();
  virtual void OnClickDisabled() {}
  virtual bool IsTouchInRadius();
  virtual void UpdateButtonsColors(bool enabled);

  void AddEnableBlocker(std::string_view token);
  void RemoveEnableBlocker(std::string_view token);
  /// These two leave the pictures alone, so a button can stay drawn but deaf.
  void AddVisibleBlocker(std::string_view token) { visibleBlockers.Add(token); }
  void RemoveVisibleBlocker(std::string_view token) { visibleBlockers.Remove(token); }
  /// For a token that follows a condition from frame to frame.
  void SetDisabledBy(std::string_view token, bool disabled);
  void SetHiddenBy(std::string_view token, bool hidden);

  bool IsEnabled() const { return enableBlockers.IsEmpty(); }
  bool IsVisible() const;
  bool HasEnabledBlocker(std::string_view token) const { return enableBlockers.Has(token); }
  bool HasVisibleBlocker(std::string_view token) const { return visibleBlockers.Has(token); }
  const TokenList& GetBlockers() const { return visibleBlockers; }

  void SetIgnoringInputBlocker(bool ignoring) { ignoreInputBlocker = ignoring; }
  void SetBlockingColorize(bool blocking) { blockColorize = blocking; }
  void SetSprite(const Sprite& sprite);
  void SetAdditionalText(std::string_view text);
  void SetCurrentColorAsDefault();
  /// The anchor's two animations; a button without an anchor skips them.
  void Pulse() const;
  void Shake() const;

  /// The pointer, relative to the interface camera.
  static Vec2 GetTouchPos();
  bool ShortcutUsed(bool ignoreEnabled) const;
  bool HasButtonInvokedOnClickAction() const { return buttonInvokedOnClickAction; }

  /// A trail of sparks that draws the eye from one point of the world to another.
  Sequence ShowingButtonWithSparks(Vec2 startPos, Vec2 targetPos, bool once, float delayBefore = 0,
                                   float delayAfter = 0);
  /// The same from the hero to this button, until its owner stops it.
  Sequence ShowingButtonWithSparks();

  std::string DebugLog() const;

  float radius = 0.5f;
  Ref<SpriteRenderer> spriteRendererIcon;
  Ref<SpriteRenderer> spriteRendererBackground;
  Ref<SpriteRenderer> spriteRendererFrame;
  Color colorDisable = kClear;
  Color colorFrameDisable = kClear;
  Color colorIconDisable = kClear;
  Color colorTextDisable{1, 1, 1, 0.4f};
  Ref<InterfaceAttachTo> attachToScript;
  Ref<Text> additionalText;
  Ref<SpriteRenderer> textBackgroundSpriteRenderer;
  bool frameColorizingSeparately = false;
  Ref<PadShortcutIcon> padShortcutIcon;
  std::string padShortcutButton;
  std::string alternativePadShortcutButton;

  Color defaultAdditionalTextColor;
  Color defaultButtonColor;
  TokenList enableBlockers;
  TokenList visibleBlockers;
  bool blockColorize = false;
  /// Whether the pictures are on, which `IsVisible` does not tell.
  bool isVisible = true;
  int touchFrameId = -1;
  Vec2 touchPosition;
  bool buttonClicked = false;
  /// True only in the frame of a click.
  bool buttonInvokedOnClickAction = false;
  bool ignoreInputBlocker = false;

 protected:
  /// Where the pointer is or last was, in the world.
  Vec2 TakeTouchPoint();
  /// Shows the bobbing hand of a hint while the button can be pressed.
  void PointWith(Ref<Node> hand, bool hintRuns, float direction) const;

 private:
  void SwitchRenderers(bool on);
  void HandleEnabledPress();
  void HandleDisabledPress();
};

}  // namespace grubbin
