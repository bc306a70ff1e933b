/*
 * Looks up the popup's main text again by its id and has the accept button reload its own. The
 * button is optional, but the main text must be set.
 */
#include "interface/manu_popup_texts_reloader.h"

#include "core/texts_from_csv.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/menu_button.h"

namespace grubbin {

void ManuPopup_TextsReloader::Describe(Fields& fields) {
  fields("mainText", mainText);
  fields("acceptButton", acceptButton);
  fields("mainTextId", mainTextId);
}

void ManuPopup_TextsReloader::ReloadTexts() {
  mainText->text = Localised(mainTextId);
  if (acceptButton) acceptButton->ReloadTexts();
}

}  // namespace grubbin
