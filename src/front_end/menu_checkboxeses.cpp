/*
 * Lets a finger pick one of several options, and uses that to choose the language. Update follows
 * the finger by index and calls OnClickUp on release, which the language version overrides to
 * store the choice and reload the texts. Showing that version looks up the current language, so
 * that the frame starts on its option.
 */
#include "front_end/menu_checkboxeses.h"

#include "core/global_settings.h"
#include "core/input_manager.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/resources/fields.h"
#include "front_end/menu_options_screen.h"

namespace grubbin {

void MenuCheckboxeses::Describe(Fields& fields) {
  fields("frameObject", frameObject);
  fields("selectionObject", selectionObject);
}

void MenuCheckboxeses::Update() {
  // The frame is placed by indexing the list below, and indexClicked starts at 0.
  if (selectionObject.empty()) return;
  const auto input = InputManager::Instance();
  if (input->GetClick()) touchPosition_ = input->GetClickPosition();

  clicked = false;
  for (int i = 0; i < Count(selectionObject); ++i) {
    if (!selectionObject[i]->Contains(touchPosition_)) continue;
    if (input->GetClick()) {
      clicked = true;
      indexClicked = i;
    }
    if (input->GetClickUp()) OnClickUp();
  }
  frameObject->SetPosition(selectionObject[indexClicked]->GetNode().Position());
}

void MenuCheckboxeses::SetVisible(bool visible) {
  frameObject->SetActive(visible);
  for (const auto& option : selectionObject) option->GetNode().SetActive(visible);
}

void MenuCheckboxeses::SetEnable(bool enabled) {
  for (const auto& option : selectionObject) option->SetEnabled(enabled);
}

void MenuCheckboxes_Languages::Describe(Fields& fields) {
  MenuCheckboxeses::Describe(fields);
  fields("myOptionsScreen", myOptionsScreen);
}

void MenuCheckboxes_Languages::OnClickUp() {
  // Names are put in lower case, so a node named EN gives en. The language must be set before
  // ReloadTexts, or the texts would come back in the old one.
  GlobalSettings::SetLanguage(ToLower(selectionObject[indexClicked]->Name()));
  myOptionsScreen->ReloadTexts();
  myOptionsScreen->PostponeSaveSettings();
}

void MenuCheckboxes_Languages::SetVisible(bool visible) {
  MenuCheckboxeses::SetVisible(visible);
  // Hiding skips the search, and a language without an option leaves the index as it was.
  for (int i = 0; visible && i < Count(selectionObject); ++i) {
    if (ToLower(selectionObject[i]->Name()) != GlobalSettings::Language()) continue;
    indexClicked = i;
    LogInfo("language name = {}", selectionObject[i]->Name());
    return;
  }
}

}  // namespace grubbin
