#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

class MenuButton;
class MenuButton_SaveSlot;
class Text;

/// The three save slots side by side: a tap starts one and a long press deletes it. Its popup confirms that and the
/// cloud transfers, and shows their errors.
class MenuSlotsScreen : public SingletonBehaviour<MenuSlotsScreen> {
 public:
  enum class Type { StartGame, StartAdventure };

  // What accepting the popup does. With "" it is a plain message.
  static constexpr std::string_view kClear = "clear";
  static constexpr std::string_view kSaveToCloud = "savetocloud";
  static constexpr std::string_view kLoadFromCloud = "loadfromcloud";
  static constexpr std::string_view kRecoveryLocal = "recoverylocal";
  /// The notice that the old saves were set aside, which is shown until it is answered.
  static constexpr std::string_view kSetAsideNotice = "setasidenotice";
  /// For a popup that is about no single slot.
  static constexpr int kNoSlot = -1;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  void Show(Type type);
  void Hide();

  /// `message` is the text itself; "" asks whether to delete the slot.
  void ShowPopup(int slotNumber, std::string_view meta, std::string_view message);
  /// A message with one answer, which closes it, and does what `meta` says.
  void ShowNotice(std::string_view message, std::string_view meta = "");
  void HidePopup(bool accept);
  bool IsPopupOpen() const { return popupObject->IsActiveSelf(); }
  /// A popup or a transfer is under way.
  bool IsBusy() const;
  /// False until the touch that opened the popup has ended.
  bool CanClickPopupButtons() const { return canClickButtons_; }

  /// Runs on the save-slot manager, because the slots are switched off while their records load.
  Sequence StartCurrentSlot();

  Sequence SaveToCloudSequence();
  Sequence LoadFromCloudSequence();
  /// Swaps the buttons for the progress text, and back.
  void SetCloudProcessingVisible(bool processing);
  /// From 0 to 1.
  void SetCoundInfoWith(float percents);
  /// `info` is a failure's code in brackets.
  void FinishSendToCloudWith(bool success, std::string_view info);
  void FinishLoadFromCloudWith(bool success, std::string_view info);

  Ref<MenuButton_SaveSlot> buttonSlotTemplate;
  Ref<MenuButton> buttonBackToMenu;
  Ref<MenuButton> buttonSaveToCloud;
  Ref<MenuButton> buttonLoadFromCloud;
  Ref<MenuButton> buttonRecoveryLocal;
  Ref<MenuButton> buttonOptions;
  Ref<Node> popupObject;
  Ref<MenuButton> popupAcceptButton;
  Ref<MenuButton> popupCancelButton;
  /// The parent of the slots.
  Ref<Node> rescaleInterface;
  float spaceX = -6.2f;
  float offsetY = 0.4f;
  Ref<Text> cloudInfoText;
  Ref<Text> holdSlotToDeleteText;
  Ref<Text> notifyCloudDownText;
  Ref<Text> popupText;
  Ref<Text> popupAcceptText;
  Ref<Text> popupCalcelText;

  Type slotScreenType = Type::StartGame;
  std::vector<Ref<MenuButton_SaveSlot>> buttonSlot;
  bool saveToCloudUsed = false;

 private:
  void CreateSlots();
  void PlacePopupAccept(Vec2 place);
  void FinishTransfer(bool success, std::string_view info);
  void SetSlotsActive(bool active);
  void SetSlotsEnabled(bool enabled);
  void SetCloudButtonsVisible(bool visible);
  void SetCloudButtonsEnabled(bool enabled);
  Sequence EnableSlotsSoon();
  Sequence LoadChambersLowFromCurrentSlot();

  Vec2 popupAcceptPlace_;
  bool canClickButtons_ = true;
  bool postponePossibilityToClickButtons_ = false;
  int popupSlotNumber_ = 0;
  std::string popupMeta_;
};

}  // namespace grubbin
