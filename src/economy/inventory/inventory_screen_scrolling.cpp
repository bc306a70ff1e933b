/*
 * Scrolls the inventory grid by touch, by pad and in a preview. All three share scrollDragTargetY,
 * the height the grid glides to, and scrollInProgress; zero shows the top rows and larger values
 * show lower ones. ScrollByTouch moves the grid under the finger, StepPadSelection picks a cell
 * and FollowPadSelection, which needs a selected item, glides to it. The preview changes only the
 * target and leaves the gliding to those methods.
 */
#include "core/input_manager.h"
#include "economy/inventory/inventory_slots.h"
#include "economy/inventory_screen.h"
#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "interface/tooltip.h"

namespace grubbin {
namespace {

constexpr float kGlideRate = 10;
/// In rows.
constexpr float kOverscroll = 0.25f;
constexpr float kSettledStep = 0.01f;

constexpr float kPadPush = 0.7f;
constexpr float kFirstRepeatDelay = 0.5f;
constexpr float kRepeatDelay = 0.15f;
constexpr float kTooltipDelay = 0.66f;
constexpr float kSelectedScale = 1.3f;
constexpr float kSelectedPulse = 0.1f;
constexpr float kSelectedPulseSpeed = 1.5f * kPi;

constexpr float kPreviewPause = 1;
constexpr float kPreviewTimePerRow = 1.5f;
// Lower than kPadPush, so a push of 0.6 ends the preview without moving the selection.
constexpr float kPreviewCancelPush = 0.5f;

bool IsPlayerActing() {
  const auto input = InputManager::Instance();
  return input->GetClick() || std::max({Length(input->GetAnalogLeftStick(false)), Length(input->GetAnalogRightStick()),
                                        Length(input->GetDPADVector())}) > kPreviewCancelPush;
}

}  // namespace

float InventoryScreen::LowestGridY() const {
  return distanceY * static_cast<float>(Count(itemslotList) / kColumns - kVisibleRows);
}

// A lerpTime of 0 jumps; any other value glides at kGlideRate, whatever the number. A glide covers
// a fixed share of what is left, so it slows down and needs a call each frame.
void InventoryScreen::SetItemsOffset(float y, float lerpTime) {
  itemsTab->SetLocalPosition({0, lerpTime == 0 ? y : Lerp(GridY(), y, kFrameTime * kGlideRate)});
}

void InventoryScreen::SelectItem(int num, bool forceOffsetImmediatelly) {
  if (num < 0 || num >= itemslotsCount) return;
  // Undoes the pulse that FollowPadSelection may have left on the old selection.
  for (const auto& slot : itemslotList) slot->ScaleIcon(1);
  if (selectedItem) selectedItem->tooltip->Hide();
  selectedItem = itemslotList[num];
  startTabY_ = GridY();
  // Keeps one row in view above the chosen one. Counted from 0, row 3 puts the target at 2 rows,
  // and row 0 gives -1, clamped to 0.
  const int rowsAbove = num / kColumns - 1;
  scrollDragTargetY = std::clamp(distanceY * static_cast<float>(rowsAbove), 0.0f, LowestGridY());
  if (forceOffsetImmediatelly) SetItemsOffset(scrollDragTargetY, 0);
  scrollInProgress = true;
}

void InventoryScreen::ScrollByTouch() {
  const auto input = InputManager::Instance();
  // Rounds to the nearest row: let go at 2.6 rows and the target is 3. The overscroll of 0.25 rows
  // is under half a row, so it rounds back to the end row.
  if (input->GetClickUp()) scrollDragTargetY = distanceY * std::trunc(GridY() / distanceY + 0.5f);

  if (!input->GetClick()) {
    scrollPreparing_ = scrollInProgress = false;
  } else if (input->GetClickDown()) {
    scrollPreparing_ = colliderToScroll->Contains(input->GetClickPosition());
    scrollInProgress = false;
    startScrollY_ = input->GetClickPosition().y;
    startTabY_ = GridY();
  } else if (const float drag = input->GetClickPosition().y - startScrollY_;
             scrollPreparing_ && std::abs(drag) > scrollThreshold) {
    scrollInProgress = true;
    const float slack = kOverscroll * distanceY;
    // Taking the threshold off keeps the grid from jumping when the drag starts: with a threshold
    // of 0.2, a drag of 0.3 moves it by 0.1.
    SetItemsOffset(std::clamp(startTabY_ + drag - std::copysign(scrollThreshold, drag), -slack, LowestGridY() + slack),
                   0);
  }
  if (!scrollPreparing_ || !scrollInProgress) SetItemsOffset(scrollDragTargetY, kGlideRate);
}

// One push makes one step, then clickOnce_ blocks more until the stick is released or a delay runs
// out: 0.5 s after the first step, 0.15 s after later ones. padCounter_ tells the two apart and
// starts again at a release.
void InventoryScreen::StepPadSelection() {
  const auto input = InputManager::Instance();
  const Vec2 push = input->GetAnalogLeftStick(true) + input->GetDPADVector();
  if (clickOnce_) {
    padTimer_ += kFrameTime;
    const bool released = Length(push) < kPadPush;
    if (!released && padTimer_ <= (padCounter_ > 1 ? kRepeatDelay : kFirstRepeatDelay)) return;
    if (released) padCounter_ = 0;
    padTimer_ = padTooltipTimer_ = 0;
    clickOnce_ = false;
    return;
  }

  int step = 0;
  if (std::abs(push.x) > kPadPush) {
    step = push.x > 0 ? 1 : -1;
  } else if (std::abs(push.y) > kPadPush) {
    step = push.y > 0 ? -kColumns : kColumns;
  } else {
    return;
  }
  ++padCounter_;
  clickOnce_ = true;
  // SelectItem ignores a number out of range, so a step past either end leaves the selection
  // alone.
  SelectItem(IndexOf(itemslotList, selectedItem) + step, false);
}

void InventoryScreen::FollowPadSelection() {
  selectedItem->ScaleIcon(kSelectedScale + kSelectedPulse * std::sin(kSelectedPulseSpeed * Time::Now()));
  if (scrollInProgress) {
    const float before = GridY();
    SetItemsOffset(scrollDragTargetY, kGlideRate);
    // A glide only nears its target, so a step under 0.01 counts as arrival and the rest is
    // jumped.
    if (std::abs(GridY() - before) >= kSettledStep) return;
    SetItemsOffset(scrollDragTargetY, 0);
    scrollInProgress = false;
    padTooltipTimer_ = 0;
  } else if (!showInventoryAnimationInProgress) {
    padTooltipTimer_ += kFrameTime;
    // selectedItemOld keeps the tooltip from coming back for the item that showed it last.
    if (padTooltipTimer_ <= kTooltipDelay || selectedItem->tooltip->IsVisible() || selectedItem == selectedItemOld)
      return;
    selectedItem->ShowTooltip();
    selectedItemOld = selectedItem;
  }
}

// Shows that there are more rows by scrolling down to them and back, until the player does anything.
Sequence InventoryScreen::ScrollPreviewSequence() {
  showInventoryAnimationInProgress = true;
  co_await PreviewStage(kPreviewPause, 0, 0);
  if (const auto hiddenRows = static_cast<float>(RowsNeeded() - kVisibleRows); hiddenRows > 0) {
    const float bottom = hiddenRows * distanceY;
    co_await PreviewStage(hiddenRows * kPreviewTimePerRow, 0, bottom);
    co_await PreviewStage(kPreviewPause, bottom, bottom);
    scrollDragTargetY = 0;
    scrollInProgress = true;
  }
  showInventoryAnimationInProgress = false;
}

Sequence InventoryScreen::PreviewStage(float time, float fromY, float toY) {
  for (float progress = 0; progress < 1 && !IsPlayerActing();) {
    progress = StepProgress(progress, time);
    if (fromY != toY) {
      scrollDragTargetY = Lerp(fromY, toY, progress);
      scrollInProgress = true;
    }
    co_await NextFrame();
  }
}

}  // namespace grubbin
