/*
 * Shows or hides the credits and their back button together, and enables the button only while it
 * is shown.
 */
#include "front_end/menu_credits_screen.h"

#include "engine/resources/fields.h"
#include "front_end/menu_button.h"

namespace grubbin {

void MenuCreditsScreen::Describe(Fields& fields) {
  fields("buttonBackToMenu", buttonBackToMenu);
  fields("contents", contents);
}

void MenuCreditsScreen::SetShown(bool shown) {
  buttonBackToMenu->SetVisible(shown);
  buttonBackToMenu->SetEnabled(shown);
  contents->SetActive(shown);
}

}  // namespace grubbin
