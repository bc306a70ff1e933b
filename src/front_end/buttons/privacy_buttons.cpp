#include "front_end/buttons/privacy_buttons.h"

#include "core/global_settings.h"
#include "core/input_manager.h"
#include "engine/base/strings.h"
#include "engine/render/clip_rect.h"
#include "engine/resources/resources.h"
#include "engine/text/text.h"
#include "front_end/titlescreen.h"

namespace grubbin {
namespace {

std::string LoadPolicy() {
  const auto load = [](std::string_view code) { return Resources::LoadText("Texts/privacypolicy_" + ToUpper(code)); };
  const auto translated = load(GlobalSettings::Language());
  return translated ? *translated : load("en").value();
}

// The text's panel reaches into the corner of the title's options button.
void SetTitleCogVisible(bool visible) {
  const auto title = Titlescreen::DoesInstanceExist();
  if (title && title->IsStartCompleted()) title->menuOptionsButton->SetVisible(visible);
}

// How far the text reaches below what its window shows. The window, and not the screen, is what cuts the text off:
// a text that fits stays put, with its heading in view, and a longer one stops as its last line comes into view.
float ScrollEnd(const Text& text) {
  const Ref<ClipRect> window = text.GetNode().Parent()->GetComponent<ClipRect>();
  const float room = window->size.y / 2 - window->offset.y;
  return std::max(0.0f, text.PreferredSize().y - room);
}

}  // namespace

void MenuButton_ClosePrivacyPolicy::Describe(Fields& fields) {
  OptionsScreenButton::Describe(fields);
  fields("privacyPolicyText", privacyPolicyText);
  fields("gdpr", gdpr);
}

bool MenuButton_ClosePrivacyPolicy::OnMenuButtonVisible(bool shown) {
  if (shown) privacyPolicyText->text = LoadPolicy();
  return true;
}

void MenuButton_ClosePrivacyPolicy::OnMenuButtonUpdate() {
  const auto input = InputManager::Instance();
  if (input->GetClick()) {
    if (input->GetClickDown()) startTouchPos_ = input->GetClickPosition();
    offsetScrollPosition_ = input->GetClickPosition().y - startTouchPos_.y;
  } else {
    currentScrollPosition_ += std::exchange(offsetScrollPosition_, 0);
  }

  const float end = ScrollEnd(*privacyPolicyText);
  // Held at either end, also while the finger pushes on past the last line, instead of snapping back to the top.
  const float position = std::clamp(currentScrollPosition_ + offsetScrollPosition_, 0.0f, end);
  currentScrollPosition_ = position - offsetScrollPosition_;
  privacyPolicyText->GetNode().SetLocalPosition({0, position});
}

Sequence MenuButton_ClosePrivacyPolicy::OnClickUp() {
  SetVisible(false);
  if (gdpr) {
    Titlescreen::Instance()->privacyPolicyObject->SetActive(false);
    Titlescreen::Instance()->privacyPolicyMeshObject->SetActive(true);
  } else {
    myOptionsScreen->Show();
    SetTitleCogVisible(true);
  }
  co_return;
}

void MenuButton_PrivacyPolicy::Describe(Fields& fields) {
  OptionsScreenButton::Describe(fields);
  fields("privacyPolicyObject", privacyPolicyObject);
  fields("closePrivacyPolicyButton", closePrivacyPolicyButton);
}

void MenuButton_PrivacyPolicy::OnMenuButtonAwake() {
  if (privacyPolicyObject) privacyPolicyObject->SetActive(false);
}

Sequence MenuButton_PrivacyPolicy::OnClickUp() {
  if (myOptionsScreen) {
    myOptionsScreen->Hide(true);
    myOptionsScreen->privacyPolicyObject->SetActive(true);
    myOptionsScreen->buttonClosePrivacyPolicy->SetVisible(true);
    SetTitleCogVisible(false);
  } else {
    privacyPolicyObject->SetActive(true);
    closePrivacyPolicyButton->SetVisible(true);
    Titlescreen::Instance()->privacyPolicyMeshObject->SetActive(false);
  }
  co_return;
}

}  // namespace grubbin
