#pragma once

#include <vector>

#include "core/singleton_behaviour.h"
#include "engine/base/color.h"

namespace grubbin {

class Collider;
class FartslotsSubscreen;
class IngameButton;
class Item;
class Itemslot;
class MenuOptionsScreen;
class PoopslotsSubscreen;
class Text;

/// The pause screen with everything that the hero carries in a scrolling grid, his poop recipes and his farts.
class InventoryScreen : public SingletonBehaviour<InventoryScreen> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  /// `fromIngame` is for the way back from the options, when play is held already.
  void ShowInventory(bool fromIngame);
  /// `toOptions` leaves play held.
  void HideInventory(bool toOptions);

  void RefreshInventoryItems();
  void GenerateItemslots();
  Ref<Itemslot> CreateItemSlot(int x, int y, Vec3 start);
  void SelectItem(int num, bool forceOffsetImmediatelly);
  /// A `lerpTime` of 0 jumps; any other takes one step of a glide.
  void SetItemsOffset(float y, float lerpTime);

  bool IsVisible() const { return visible; }
  bool IsFading() const { return visible; }
  bool IsScrollInProgress() const { return scrollInProgress; }
  const std::vector<Ref<Itemslot>>& GetItemSlotsList() const { return itemslotList; }

  Ref<PoopslotsSubscreen> poopslotsSubscreen;
  Ref<FartslotsSubscreen> fartslotsSubscreen;
  Ref<MenuOptionsScreen> optionsScreenTemplate;
  Ref<Text> headerText;
  Ref<Collider> colliderToScroll;
  Ref<Node> meshSceneObject;
  Ref<Itemslot> itemslotTemplate;
  float distanceX = 1.55f;
  float distanceY = 1.5f;
  Ref<Node> itemsTab;
  Ref<IngameButton> ingameButtonInventoryExit;
  Ref<IngameButton> ingameButtonInventorySettings;
  Color regularItemSlotBackgroundColor = kBlack;
  Color storyItemSlotBackgroundColor = kBlack;
  Color collectibleItemSlotBackgroundColor = kBlack;
  Ref<Item> coinTemplate;
  Ref<Item> gemTemplate;
  float scrollThreshold = 0.1f;

  Ref<MenuOptionsScreen> optionsScreenInstance;
  std::vector<Ref<Itemslot>> itemslotList;
  /// How many slots hold something.
  int itemslotsCount = 0;
  float scrollDragTargetY = 0;
  bool scrollInProgress = false;
  bool visible = false;
  Ref<Itemslot> selectedItem;
  Ref<Itemslot> selectedItemOld;
  bool showInProgress = false;
  bool showInventoryAnimationInProgress = false;

 private:
  static constexpr int kColumns = 9;
  static constexpr int kVisibleRows = 3;

  Sequence ShowSequence(bool fromIngame);
  void SetPartsVisible(bool shown);
  void Reset();
  int RowsNeeded() const;

  Sequence ScrollPreviewSequence();
  Sequence PreviewStage(float time, float fromY, float toY);
  void ScrollByTouch();
  void StepPadSelection();
  void FollowPadSelection();
  float GridY() const { return itemsTab->LocalPosition().y; }
  float LowestGridY() const;

  SequenceHandle showSequence_;
  float startTabY_ = 0;
  float startScrollY_ = 0;
  bool scrollPreparing_ = false;
  float padTimer_ = 0;
  int padCounter_ = 0;
  float padTooltipTimer_ = 0;
  bool clickOnce_ = false;
};

}  // namespace grubbin
