#pragma once

#include "front_end/buttons/options_screen_button.h"

namespace grubbin {

/// Closes the privacy policy, and meanwhile lets a drag anywhere scroll it.
class MenuButton_ClosePrivacyPolicy : public OptionsScreenButton {
 public:
  void Describe(Fields& fields) override;
  bool OnMenuButtonVisible(bool shown) override;
  void OnMenuButtonUpdate() override;
  Sequence OnClickUp() override;

  Ref<Text> privacyPolicyText;
  /// It belongs to the consent popup, and not to an options screen.
  bool gdpr = false;

 private:
  float currentScrollPosition_ = 0;
  /// What the running drag adds.
  float offsetScrollPosition_ = 0;
  Vec2 startTouchPos_{0};
};

/// Shows the policy in place of its options screen, or else of the consent popup.
class MenuButton_PrivacyPolicy : public OptionsScreenButton {
 public:
  void Describe(Fields& fields) override;
  void OnMenuButtonAwake() override;
  Sequence OnClickUp() override;

  /// The consent popup's own.
  Ref<Node> privacyPolicyObject;
  Ref<MenuButton_ClosePrivacyPolicy> closePrivacyPolicyButton;
};

}  // namespace grubbin
