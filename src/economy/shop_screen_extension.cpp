#include "economy/shop_screen_extension.h"

#include "core/input_manager.h"
#include "economy/shop_slot.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "interface/camera_manager.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr float kDragThreshold = 0.1f;
constexpr float kGlideRate = 8;
constexpr float kSettledDistance = 0.01f;

}  // namespace

void ShopScreenExtension::Describe(Fields& fields) {
  fields("strip", strip);
  fields("distanceBetweenSlots", distanceBetweenSlots);
}

// A strip that has not been laid out yet is laid out when it opens.
void ShopScreenExtension::OnScreenResized() {
  if (slots_.empty()) return;
  // As far from the first slot as before, so that a strip at its start stays there, where a start at this size puts it.
  const float scrolled = xOffset - xOffsetMax;
  SetSlotsMinMaxOffsets(std::vector(slots_));
  xOffset = xOffsetMax + scrolled;
  UpdateOffset(0, false);
}

void ShopScreenExtension::SetSlotsMinMaxOffsets(const std::vector<Ref<ShopSlot>>& slots) {
  slots_ = slots;
  const float halfWidth = CameraManager::BaseHalfSize().x;
  const float first = (distanceBetweenSlots - halfWidth) / 2;
  Vec2 place{first, slots.at(0)->GetNode().LocalPosition().y};
  for (const auto& slot : slots) {
    slot->SetRestPosition(place);
    place.x += distanceBetweenSlots;
  }
  xOffsetMax = first;
  xOffsetMin = (halfWidth + distanceBetweenSlots) / 2 - place.x - first;

  // A strip that fits stands in the middle of the screen. A longer one starts at its edge, so that more of it peeks in.
  const float leftEndAtRest = std::max(xOffsetMin, xOffsetMax) + first - distanceBetweenSlots / 2;
  const float leftEnd = -std::min((place.x - first) / 2, halfWidth);
  Node& shelf = *strip->Parent();
  shelf.SetLocalPosition({leftEnd - leftEndAtRest, shelf.LocalPosition().y});
}

void ShopScreenExtension::ResetOffset() {
  xOffset = xOffsetMax;
  UpdateOffset(0, false);
}

void ShopScreenExtension::UpdateOffset(float deltaOffset, bool withInterpolation) {
  // The bounds of a strip that fits on the screen cross, and then the lower one holds.
  xOffset = std::max(xOffsetMin, std::min(xOffset + deltaOffset, xOffsetMax));
  updateOffset_ = withInterpolation;
  if (!withInterpolation) PutStripAt(xOffset);
}

void ShopScreenExtension::PutStripAt(float x) { strip->SetLocalPosition({x, strip->LocalPosition().y}); }

bool ShopScreenExtension::IsInMovingMode() const {
  return std::abs(startClickPosition_.x - clickPosition_.x) > kDragThreshold;
}

void ShopScreenExtension::UpdateExtension() {
  if (IsRewardShowing() || IsPopupOpen()) return;
  if (updateOffset_) {
    const float x = Lerp(strip->LocalPosition().x, xOffset, kFrameTime * kGlideRate);
    updateOffset_ = std::abs(x - xOffset) >= kSettledDistance;
    PutStripAt(updateOffset_ ? x : xOffset);
  }

  const auto input = InputManager::Instance();
  const bool wasClicking = std::exchange(clicking_, input->GetClick());
  if (!clicking_) return;
  clickPosition_ = input->GetClickPosition();
  if (!wasClicking) lastClickPosition_ = startClickPosition_ = clickPosition_;
  if (IsInMovingMode()) UpdateOffset(clickPosition_.x - std::exchange(lastClickPosition_, clickPosition_).x, false);
}

}  // namespace grubbin
