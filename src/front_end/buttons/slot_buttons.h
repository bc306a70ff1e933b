#pragma once

#include <vector>

#include "front_end/menu_button.h"

// The buttons of the save-slot screen.
namespace grubbin {

class SpriteRenderer;

/// A tap starts its slot, and a long press asks whether to delete it.
class MenuButton_SaveSlot : public MenuButton {
 public:
  void Describe(Fields& fields) override;
  void OnMenuButtonAwake() override { SetWaitOnAwake(); }
  void OnMenuButtonUpdate() override;
  Sequence OnClickUp() override;
  void OnClick() override;
  /// It keeps its look under the popup.
  void SetEnabled(bool enabled) override;

  void UpdateSlotData();
  void SetFrameGreyed(bool greyed);
  void SetWaitOnAwake();

  std::vector<Ref<SpriteRenderer>> frameSpriteRenderers;
  float holdTimeToDelete = 3;
  Ref<Text> emptyText;
  Ref<Text> slotText;
  Ref<Text> statusText;
  Ref<Text> loadingText;

  int slotNumber = 1;

 private:
  float holdTimer_ = 0;
};

class MenuButton_DeleteSlotAccept : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

class MenuButton_DeleteSlotCancel : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

/// Switches itself off without a connection, and stays off until the screen enables it again.
class MenuButton_Cloud : public MenuButton {
 public:
  void OnMenuButtonUpdate() override;
};

class MenuButton_SaveToCloud : public MenuButton_Cloud {
 public:
  Sequence OnClickUp() override;
};

class MenuButton_LoadFromCloud : public MenuButton_Cloud {
 public:
  Sequence OnClickUp() override;
};

/// Brings back what the last load from the cloud replaced.
class MenuButton_RecoveryLocal : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

class MenuButton_RetryInternet : public MenuButton {
 public:
  Sequence OnClickUp() override;
};

}  // namespace grubbin
