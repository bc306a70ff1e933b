/*
 * Runs the question box from opening to answer. `Show` holds play under a token, fills in the
 * texts and places the buttons; `Hide` stores the answer, releases the token and ends the wait in
 * `WaitForPopup`. In between, `Update` decides when the buttons begin to accept clicks. `Hide`
 * also runs at creation and on the interface's reset, so it has to work without a `Show` before
 * it.
 */
#include "interface/ingame_popup.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/menu_button.h"
#include "interface/fade_manager.h"
#include "interface/interface.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "ingamepopup";

}  // namespace

void IngamePopup::Describe(Fields& fields) {
  fields("meshSceneObject", meshSceneObject);
  fields("backgroundMeshSceneObject", backgroundMeshSceneObject);
  fields("acceptButton", acceptButton);
  fields("cancelButton", cancelButton);
  fields("popupText", popupText);
}

void IngamePopup::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, [this] { Hide(false); });
  Hide(false);
}

void IngamePopup::Update() {
  // Clicks are let through one update after the input is first seen without a click, so the touch
  // that opened the box cannot also answer it.
  if (std::exchange(postponePossibilityToClickButtons, false)) {
    canClickButtons = true;
  } else if (!canClickButtons && !InputManager::Instance()->GetClick()) {
    postponePossibilityToClickButtons = true;
  }
}

void IngamePopup::Show(std::string_view mainText, std::string_view acceptText, std::string_view cancelText,
                       bool acceptButtonCanBeClickedDuringNoInternetConnectionPopup, bool textsFromCSV) {
  // The old answer is cleared as well, so a reader cannot take the last question's acceptance for
  // this one.
  canClickButtons = popupAccept = false;
  showInProgress = true;
  StopHero();
  HoldPlay(kToken);

  // First, since a button that is created by this would otherwise show itself.
  meshSceneObject->SetActive(true);
  FitBackground();
  popupText->text = textsFromCSV ? Localised(mainText) : mainText;
  acceptButton->canBeClickedDuringNoInternetConnectionPopup = acceptButtonCanBeClickedDuringNoInternetConnectionPopup;
  acceptButton->textKey = acceptText;
  cancelButton->textKey = cancelText;
  // The buttons mirror each other, and a lone one stands in the middle.
  const Vec2 cancelPlace = cancelButton->startButtonPosition;
  // With the cancel button's place at (2, -1), accept goes to (-2, -1), or to (0, -1) when it
  // stands alone.
  acceptButton->GetNode().SetLocalPosition({cancelText.empty() ? 0 : -cancelPlace.x, cancelPlace.y});
  cancelButton->GetNode().SetLocalPosition(cancelPlace);
  acceptButton->SetVisible(true);
  cancelButton->SetVisible(!cancelText.empty());
}

void IngamePopup::Hide(bool withState) {
  // Stored before the wait can end, so whoever awaited the box reads the new answer.
  popupAccept = withState;
  showInProgress = false;
  ReleasePlay(kToken);
  acceptButton->SetVisible(false);
  cancelButton->SetVisible(false);
  meshSceneObject->SetActive(false);
}

void IngamePopup::FitBackground() { FadeManager::ScaleToScreenSize(backgroundMeshSceneObject, meshSceneObject); }

Sequence IngamePopup::WaitForPopup() {
  co_await NextFrame();
  co_await Until([this] { return !showInProgress; });
}

}  // namespace grubbin
