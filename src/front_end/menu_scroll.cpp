/*
 * Turns a touch on a bar into a progress from 0 to 1 and puts the marker there; a subclass can
 * override SetScroll to do something else with it.
 */
#include "front_end/menu_scroll.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "engine/physics/collider.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"

namespace grubbin {

void MenuScroll::Describe(Fields& fields) {
  fields("textKey", textKey);
  fields("width", width);
  fields("myCollider", myCollider);
  fields("sliderObject", sliderObject);
  fields("markerObject", markerObject);
  fields("captionText", captionText);
}

void MenuScroll::OnCreated() {
  ReloadTexts();
  // Read before OnScrollAwake, so that an override can already call SetScroll, which measures from
  // this place.
  startPosition_ = myCollider->GetNode().Position();
  OnScrollAwake();
}

void MenuScroll::Update() {
  const auto input = InputManager::Instance();
  clicked = input->GetClick() && myCollider->Contains(input->GetClickPosition());
  // With the bar's centre at x 1 and a width of 3 the left end is -0.5, so a touch at x 0.25 gives
  // 0.75 / 3 = 0.25. The width must not be zero.
  if (clicked) SetScroll(Clamp01((input->GetClickPosition().x - LeftEnd()) / width));
}

void MenuScroll::SetScroll(float progress) {
  markerObject->SetPosition({LeftEnd() + Clamp01(progress) * width, markerObject->Position().y});
}

void MenuScroll::SetVisible(bool visible) {
  // Read again because the bar may have moved since it was created.
  startPosition_ = myCollider->GetNode().Position();
  myCollider->GetNode().SetActive(visible);
  sliderObject->SetActive(visible);
  markerObject->SetActive(visible);
  if (captionText) captionText->GetNode().SetActive(visible);
}

void MenuScroll::ReloadTexts() {
  if (captionText) captionText->text = Localised(textKey);
}

}  // namespace grubbin
