/*
 * Builds the row of save slots, starts the chosen one, and runs the popup and the cloud transfers
 * around it. ShowPopup stores a slot number and a meaning, and HidePopup carries that meaning out
 * when the answer is yes. A transfer swaps the buttons for a progress text and comes back through
 * FinishTransfer, which may open the next popup. Starting a slot loads its chambers while the menu
 * is still up, and then leaves for another scene.
 */
#include "front_end/menu_slots_screen.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/buttons/slot_buttons.h"
#include "front_end/leave_menu.h"
#include "front_end/menu_adventures_screen.h"
#include "front_end/menu_button_switcher.h"
#include "front_end/titlescreen.h"
#include "saves/cloud_transfer.h"
#include "saves/internet_manager.h"
#include "saves/save_slot_chamber.h"
#include "saves/save_slots_manager.h"
#include "world/world.h"
#include "world/world_changer_info.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

/// Keeps the tap that closes the popup from starting the slot under it.
constexpr float kSlotsRestTime = 0.4f;

// Sets the text and switches the node on together, since Hide switches these labels off.
void ShowLabel(Ref<Text> label, std::string_view textId) {
  label->text = Localised(textId);
  label->GetNode().SetActive(true);
}

/// The folder and the name on lines of their own, so that no line breaks inside the name.
std::string PlaceOf(const std::filesystem::path& file) {
  return fmt::format("{}/\n{}", file.parent_path().string(), file.filename().string());
}

}  // namespace

void MenuSlotsScreen::Describe(Fields& fields) {
  fields("buttonSlotTemplate", buttonSlotTemplate);
  fields("buttonBackToMenu", buttonBackToMenu);
  fields("buttonSaveToCloud", buttonSaveToCloud);
  fields("buttonLoadFromCloud", buttonLoadFromCloud);
  fields("buttonRecoveryLocal", buttonRecoveryLocal);
  fields("buttonOptions", buttonOptions);
  fields("popupObject", popupObject);
  fields("popupAcceptButton", popupAcceptButton);
  fields("popupCancelButton", popupCancelButton);
  fields("rescaleInterface", rescaleInterface);
  fields("spaceX", spaceX);
  fields("offsetY", offsetY);
  fields("cloudInfoText", cloudInfoText);
  fields("holdSlotToDeleteText", holdSlotToDeleteText);
  fields("notifyCloudDownText", notifyCloudDownText);
  fields("popupText", popupText);
  fields("popupAcceptText", popupAcceptText);
  fields("popupCalcelText", popupCalcelText);
}

void MenuSlotsScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  CreateSlots();
  // Taken before any notice can move the button to the middle, as ShowPopup puts it back to this
  // place.
  popupAcceptPlace_ = popupAcceptButton->GetNode().LocalPosition();
  popupObject->SetActive(false);
  // Comes after CreateSlots, because Hide goes through the slots that it made.
  Hide();
}

// Makes the slots from the template and links them for selection. Each slot is tied to the one
// before it in both directions, and down to a cloud button: the last slot to loading, the others
// to saving.
void MenuSlotsScreen::CreateSlots() {
  const auto send = MenuButtonSwitcher::Of(*buttonSaveToCloud);
  const auto load = MenuButtonSwitcher::Of(*buttonLoadFromCloud);
  std::vector<Ref<MenuButtonSwitcher>> nodes;
  for (int number = 1; number <= SaveSlotsManager::kSlotCount; ++number) {
    const auto slot = Instantiate(buttonSlotTemplate, rescaleInterface);
    slot->slotNumber = number;
    // The 2 centres a row of three: with spaceX at 6, slots 1, 2 and 3 stand at x -6, 0 and 6.
    slot->GetNode().SetLocalPosition({spaceX * static_cast<float>(number - 2), offsetY});
    buttonSlot.push_back(slot);

    const auto node = MenuButtonSwitcher::Of(*slot);
    node->menuButtonOnBottom = number < SaveSlotsManager::kSlotCount ? send : load;
    if (!nodes.empty()) {
      node->menuButtonOnLeft = nodes.back();
      nodes.back()->menuButtonOnRight = node;
    }
    node->CreateSelectionSpriteRenderers();
    nodes.push_back(node);
  }
  // Indexing nodes directly needs at least two slots.
  send->menuButtonOnTop = nodes[0];
  load->menuButtonOnTop = nodes[1];
}

// Opens the popup's buttons in two steps. The first frame without a click only sets the postponed
// flag, and the next frame allows clicking, so the frame in which the touch ends cannot answer the
// popup.
void MenuSlotsScreen::Update() {
  if (std::exchange(postponePossibilityToClickButtons_, false)) {
    canClickButtons_ = true;
  } else if (!canClickButtons_ && !InputManager::Instance()->GetClick()) {
    postponePossibilityToClickButtons_ = true;
  }
}

void MenuSlotsScreen::Show(Type type) {
  WorldGenerator::ClearChambersLow();
  slotScreenType = type;
  saveToCloudUsed = false;

  // Brings the slots' nodes, the back button and the options button up again, whatever a transfer
  // or the loading of chambers had switched off.
  SetCloudProcessingVisible(false);
  SetCoundInfoWith(0);
  ShowLabel(holdSlotToDeleteText, "menu_holdtodeleteslot");
  if (notifyCloudDownText) ShowLabel(notifyCloudDownText, "menu_notify_cloudsavedown");
  for (const auto& slot : buttonSlot) slot->SetVisible(true);
  SetCloudButtonsEnabled(true);
  buttonOptions->SetEnabled(true);

  // The observer is started only when there is no connection at this moment.
  if (const auto internet = InternetManager::Instance(); !internet->internetConnection) {
    Start(internet->InternetObserverSequence());
  }
  MenuButtonSwitcher::Of(*buttonSlot.front())->SetFirstSelection();

  // Stays at the end of Show: the steps above enable the slots and buttons that the notice has to
  // switch off again.
  if (const auto file = SaveSlotsManager::Instance()->GetSetAsideStore()) {
    // The notice switches the slots off before their first frame, which would leave them with their waiting caption.
    for (const auto& slot : buttonSlot) slot->UpdateSlotData();
    ShowNotice(fmt::format("{}\n{}", Localised("menu_savesdamaged"), PlaceOf(*file)), kSetAsideNotice);
  }
}

void MenuSlotsScreen::Hide() {
  // notifyCloudDownText may be unset, hence the test on each label.
  for (const auto& label : {cloudInfoText, holdSlotToDeleteText, notifyCloudDownText}) {
    if (label) label->GetNode().SetActive(false);
  }
  for (const auto& slot : buttonSlot) slot->SetVisible(false);
  SetCloudButtonsVisible(false);
  buttonBackToMenu->SetVisible(false);
  buttonOptions->SetVisible(false);
  buttonOptions->SetEnabled(false);
}

// Remembers what the answer is about and puts everything behind the popup out of reach. The
// meaning is copied into popupMeta_, so it outlives the caller's string. HidePopup undoes all
// this.
void MenuSlotsScreen::ShowPopup(int slotNumber, std::string_view meta, std::string_view message) {
  popupSlotNumber_ = slotNumber;
  popupMeta_ = meta;
  // Update allows the buttons again. The postponed flag is cleared with it, or one left from an
  // earlier popup would open them in the very next frame.
  canClickButtons_ = false;
  postponePossibilityToClickButtons_ = false;
  SetSlotsEnabled(false);
  SetCloudButtonsEnabled(false);
  buttonBackToMenu->SetEnabled(false);
  buttonBackToMenu->SetVisible(false);
  buttonOptions->SetVisible(false);

  popupText->text = message.empty() ? Localised("menu_popupdeleteslot_text") : message;
  popupAcceptText->text = Localised("menu_popupdeleteslot_accept");
  popupCalcelText->text = Localised("menu_popupdeleteslot_cancel");
  // A notice may have left the button in the middle.
  PlacePopupAccept(popupAcceptPlace_);
  popupCancelButton->SetVisible(true);
  popupObject->SetActive(true);
}

void MenuSlotsScreen::ShowNotice(std::string_view message, std::string_view meta) {
  // The notice is a popup first and is then changed, so the lines below must follow this call:
  // ShowPopup sets the accept text, the cancel button and the place itself.
  ShowPopup(kNoSlot, meta, message);
  popupAcceptText->text = Localised("menu_ok");
  popupCancelButton->SetVisible(false);
  PlacePopupAccept({0, popupAcceptPlace_.y});
}

void MenuSlotsScreen::PlacePopupAccept(Vec2 place) {
  popupAcceptButton->GetNode().SetLocalPosition(place);
  popupAcceptButton->RefreshStartPosition();
}

// Puts the screen back and closes the popup before acting on the answer, because the action may
// open another popup that has to stay open.
void MenuSlotsScreen::HidePopup(bool accept) {
  SetCloudButtonsEnabled(true);
  buttonOptions->SetEnabled(true);
  buttonBackToMenu->SetEnabled(true);
  buttonBackToMenu->SetVisible(true);
  popupObject->SetActive(false);

  // A transfer that fails at once opens the next popup, with a meaning of its own.
  const std::string meaning = accept ? popupMeta_ : "";
  // A declined popup has the meaning "", which matches none of these, so cancelling only closes
  // it.
  if (meaning == kClear) SaveSlotsManager::Instance()->ClearSlotLocal(popupSlotNumber_);
  if (meaning == kSaveToCloud) Start(SaveToCloudSequence());
  if (meaning == kLoadFromCloud) Start(LoadFromCloudSequence());
  if (meaning == kRecoveryLocal) CloudTransfer::RecoveryLocalFrom();
  if (meaning == kSetAsideNotice) SaveSlotsManager::Instance()->ForgetSetAsideStore();
  // The slots come back later than the other buttons.
  Start(EnableSlotsSoon());
}

// The progress text doubles as the sign of a transfer, as SetCloudProcessingVisible switches it on
// and off with one.
bool MenuSlotsScreen::IsBusy() const { return IsPopupOpen() || cloudInfoText->GetNode().IsActiveSelf(); }

Sequence MenuSlotsScreen::EnableSlotsSoon() {
  co_await Seconds(kSlotsRestTime);
  // Another popup may have opened during the wait. The slots then stay off, and closing that popup
  // starts a wait of its own.
  if (!IsPopupOpen()) SetSlotsEnabled(true);
}

// For an adventure it only changes screens. Otherwise it resets the game state, loads the slot's
// chambers if it has a game, and leaves the menu for the next scene.
Sequence MenuSlotsScreen::StartCurrentSlot() {
  if (slotScreenType == Type::StartAdventure) {
    const auto title = Titlescreen::Instance();
    MenuButton::SetClickLatch(false);
    Hide();
    title->MakeRoomFor(*title->adventuresScreenInstance);
    title->adventuresScreenInstance->Show();
    co_return;
  }

  const auto slots = SaveSlotsManager::Instance();
  // Read before ResetGameState and kept, because the loading, the chapter text and the choice of
  // scene below all depend on it.
  const bool newGame = slots->GetCurrentSaveSlotHeader()->IsEmpty();
  slots->ResetGameState();
  World::chamberChangerInfo->slotLoaded = !newGame;
  if (!newGame) co_await LoadChambersLowFromCurrentSlot();

  co_await LeaveMenuSequence();
  World::chamberChangerInfo->SetChapterTextToDisplay(newGame ? "chapter1_name" : "",
                                                     newGame ? "chapter1_postscript" : "");
  // An empty slot begins with the intro, a used one goes to the loading scene.
  Stage::LoadScene(newGame ? "intro" : "loading");
}

// Loads one chamber a frame, so that a long list does not stop the picture for its whole length.
// The list is a copy of its own and holds across the waits.
Sequence MenuSlotsScreen::LoadChambersLowFromCurrentSlot() {
  const auto slots = SaveSlotsManager::Instance();
  const std::vector<std::string> chambers = slots->GetCurrentSaveSlotHeader()->headerDataStored.Chambers();
  if (chambers.empty()) co_return;

  SetSlotsActive(false);
  SetCloudButtonsVisible(false);
  // Gives the hidden slots a frame to disappear before the first load.
  co_await NextFrame();
  for (const std::string& id : chambers) {
    SaveSlotChamber(id).LoadChamberLocal(slots->GetCurrentSlotPathTo(id));
    co_await NextFrame();
  }
}

// An ordinary function that returns the transfer's sequence, so the progress text is switched on
// at the call itself. The callbacks are bound to this screen, which must live until the transfer
// ends.
Sequence MenuSlotsScreen::SaveToCloudSequence() {
  SetCloudProcessingVisible(true);
  return CloudTransfer::SaveToCloudSequence({std::bind_front(&MenuSlotsScreen::SetCoundInfoWith, this),
                                             std::bind_front(&MenuSlotsScreen::FinishSendToCloudWith, this)});
}

Sequence MenuSlotsScreen::LoadFromCloudSequence() {
  SetCloudProcessingVisible(true);
  return CloudTransfer::LoadFromCloudSequence({std::bind_front(&MenuSlotsScreen::SetCoundInfoWith, this),
                                               std::bind_front(&MenuSlotsScreen::FinishLoadFromCloudWith, this)});
}

void MenuSlotsScreen::FinishSendToCloudWith(bool success, std::string_view info) { FinishTransfer(success, info); }

void MenuSlotsScreen::FinishLoadFromCloudWith(bool success, std::string_view info) {
  FinishTransfer(success, info);
  // Only a successful load has brought new headers. They are read after FinishTransfer has
  // switched the slots on again.
  if (success) SaveSlotsManager::Instance()->LoadHeaders();
}

// Success turns off saving and loading until Show or HidePopup enables them again. A failure with
// a code opens a message, and one with an empty code just brings the buttons back.
void MenuSlotsScreen::FinishTransfer(bool success, std::string_view info) {
  // Must precede ShowPopup, which hides the back and options buttons that this makes visible.
  SetCloudProcessingVisible(false);
  if (success) {
    saveToCloudUsed = true;
    buttonSaveToCloud->SetEnabled(false);
    buttonLoadFromCloud->SetEnabled(false);
  } else if (!info.empty()) {
    ShowPopup(kNoSlot, "", fmt::format("{} {}", Localised("menu_error"), info));
  }
}

void MenuSlotsScreen::SetCloudProcessingVisible(bool processing) {
  cloudInfoText->GetNode().SetActive(processing);
  SetSlotsActive(!processing);
  SetCloudButtonsVisible(!processing);
  buttonBackToMenu->SetVisible(!processing);
  buttonOptions->SetVisible(!processing);
}

void MenuSlotsScreen::SetCoundInfoWith(float percents) {
  // The cast cuts the fraction off: 0.456 shows as 45%, and 100% appears only when the transfer
  // reports 1.
  cloudInfoText->text = fmt::format("{}\n{}%", Localised("menu_cloudtransfer"), static_cast<int>(percents * 100));
}

// Switches off the nodes themselves, so the slots vanish, while SetSlotsEnabled leaves them in
// view.
void MenuSlotsScreen::SetSlotsActive(bool active) {
  holdSlotToDeleteText->GetNode().SetActive(active);
  for (const auto& slot : buttonSlot) slot->GetNode().SetActive(active);
}

void MenuSlotsScreen::SetSlotsEnabled(bool enabled) {
  for (const auto& slot : buttonSlot) slot->SetEnabled(enabled);
}

void MenuSlotsScreen::SetCloudButtonsVisible(bool visible) {
  for (const auto& button : {buttonSaveToCloud, buttonLoadFromCloud, buttonRecoveryLocal}) button->SetVisible(visible);
}

void MenuSlotsScreen::SetCloudButtonsEnabled(bool enabled) {
  for (const auto& button : {buttonSaveToCloud, buttonLoadFromCloud, buttonRecoveryLocal}) button->SetEnabled(enabled);
}

}  // namespace grubbin
