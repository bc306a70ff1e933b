/*
 * Lets the player start, clear or transfer save slots, with MenuSlotsScreen holding the popup that
 * asks first. A slot button tells a tap from a long press with a hold timer, and rewrites its
 * labels from the slot's header on every update. The cloud and recovery buttons only open a
 * question, and the accept and cancel buttons pass the answer back to the screen.
 */
#include "front_end/buttons/slot_buttons.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/menu_slots_screen.h"
#include "saves/internet_manager.h"
#include "saves/save_slots_manager.h"

namespace grubbin {
namespace {

// An answer given while the screen doesn't accept popup clicks is dropped.
Sequence AnswerPopup(bool accept) {
  if (const auto screen = MenuSlotsScreen::Instance(); screen->CanClickPopupButtons()) screen->HidePopup(accept);
  co_return;
}

// The question is taken by value because a coroutine keeps its parameters in its own frame, where
// a reference to the caller's temporary could dangle. The meaning is only a view, so its text must
// outlive the sequence.
Sequence Ask(std::string_view meaning, std::string question) {
  MenuSlotsScreen::Instance()->ShowPopup(MenuSlotsScreen::kNoSlot, meaning, question);
  co_return;
}

}  // namespace

void MenuButton_SaveSlot::Describe(Fields& fields) {
  MenuButton::Describe(fields);
  fields("frameSpriteRenderers", frameSpriteRenderers);
  fields("holdTimeToDelete", holdTimeToDelete);
  fields("emptyText", emptyText);
  fields("slotText", slotText);
  fields("statusText", statusText);
  fields("loadingText", loadingText);
}

void MenuButton_SaveSlot::OnMenuButtonUpdate() {
  // Letting go early discards the time held so far, so short presses never add up to a deletion.
  if (!clicked) holdTimer_ = 0;
  UpdateSlotData();
}

// Each call adds one frame's time, and the popup opens once the sum reaches holdTimeToDelete. The
// timer is cleared first, so the next question takes a full hold again.
void MenuButton_SaveSlot::OnClick() {
  holdTimer_ += kFrameTime;
  if (holdTimer_ < holdTimeToDelete) return;
  holdTimer_ = 0;
  InputManager::Instance()->ResetInputData();
  MenuSlotsScreen::Instance()->ShowPopup(slotNumber, MenuSlotsScreen::kClear, "");
}

Sequence MenuButton_SaveSlot::OnClickUp() {
  const auto screen = MenuSlotsScreen::Instance();
  // The pad clicks at the press, so the hold has yet to be timed.
  if (InputManager::IsPad()) {
    if (!screen->CanClickPopupButtons()) co_return;
    while (InputManager::Instance()->GetClick() && !IsClickLatched()) {
      // Keeps OnMenuButtonUpdate from clearing the hold timer between two passes of this loop.
      clicked = true;
      OnClick();
      co_await NextFrame();
    }
  }
  // A hold that opened the question ends here, so letting go doesn't start the slot as well.
  if (screen->IsPopupOpen() || IsClickLatched()) co_return;

  // Set before the first wait below, so that another click during the start is turned away by the
  // check above.
  SetClickLatch(true);
  const auto slots = SaveSlotsManager::Instance();
  slots->SetCurrentSlotNumber(slotNumber);
  co_await slots->Start(screen->StartCurrentSlot());
  clicked = false;
}

// Disabling also discards the last touch position.
void MenuButton_SaveSlot::SetEnabled(bool enabled) {
  isEnabled = enabled;
  if (!enabled) touchPosition = Globals::BadVector2;
}

// Replaces the waiting text of SetWaitOnAwake. It needs a header for slotNumber, even for an empty
// slot, as the result is dereferenced unchecked.
void MenuButton_SaveSlot::UpdateSlotData() {
  const SaveSlotHeader& header = *SaveSlotsManager::Instance()->GetSaveSlotHeader(slotNumber);
  loadingText->text.clear();
  slotText->text = fmt::format("{} {}", Localised("menu_slot"), slotNumber);
  emptyText->text = header.IsEmpty() ? Localised("menu_slotempty") : "";
  statusText->text = header.GetStatus();
  SetFrameGreyed(header.IsEmpty());
}

void MenuButton_SaveSlot::SetFrameGreyed(bool greyed) {
  for (const auto& sprite : frameSpriteRenderers) sprite->progress = greyed ? 0 : 1;
}

void MenuButton_SaveSlot::SetWaitOnAwake() {
  for (const auto& label : {emptyText, slotText, statusText}) label->text.clear();
  loadingText->text = Localised("menu_internetconnection");
}

Sequence MenuButton_DeleteSlotAccept::OnClickUp() { return AnswerPopup(true); }
Sequence MenuButton_DeleteSlotCancel::OnClickUp() { return AnswerPopup(false); }

void MenuButton_Cloud::OnMenuButtonUpdate() { SetEnabled(InternetManager::Instance()->internetConnection); }

Sequence MenuButton_SaveToCloud::OnClickUp() {
  return Ask(MenuSlotsScreen::kSaveToCloud, Localised("menu_sendtocloud_popup"));
}

Sequence MenuButton_LoadFromCloud::OnClickUp() {
  return Ask(MenuSlotsScreen::kLoadFromCloud, Localised("menu_loadfromcloud_popup"));
}

Sequence MenuButton_RecoveryLocal::OnClickUp() { return Ask(MenuSlotsScreen::kRecoveryLocal, "recovery local?"); }

Sequence MenuButton_RetryInternet::OnClickUp() {
  InternetManager::Instance()->NoInternetConnectionRetry();
  co_return;
}

}  // namespace grubbin
