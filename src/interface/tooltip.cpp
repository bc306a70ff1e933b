/*
 * Fills, sizes and times the tooltip. Show starts a sequence that hides the previous tooltip,
 * waits for the stick to rest, and then activates the text and box until time runs out, the
 * inventory scrolls or the stick moves. showInProgress covers the waiting as well, so IsVisible
 * can be true before anything is seen.
 */
#include "interface/tooltip.h"

#include "core/input_manager.h"
#include "economy/inventory_screen.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"

namespace grubbin {
namespace {

constexpr float kShowTime = 4;
constexpr float kNarrowestBox = 2;
constexpr float kStickAtRest = 0.5f;

bool IsScrolling() { return InventoryScreen::Instance()->scrollInProgress; }

bool IsStickPushed() {
  return InputManager::IsPad() && Length(InputManager::Instance()->GetAnalogLeftStick(false)) > kStickAtRest;
}

}  // namespace

void Tooltip::Describe(Fields& fields) {
  fields("tooltipText", tooltipText);
  fields("background", background);
  fields("padding", padding);
}

void Tooltip::SetTooltipWith(std::string_view firstText, std::string_view secondText,
                             std::string_view secondTextColorHex) {
  tooltipText->text = firstText;
  if (!secondText.empty()) {
    const std::string color = secondTextColorHex.empty() ? "" : fmt::format("<color={}>", secondTextColorHex);
    tooltipText->text += fmt::format("\n<size=80%>{}{}", color, secondText);
  }

  // Only the width has a minimum: a text of 1.5 by 0.4 with the default padding gets a box of 2 by
  // 0.42.
  const Vec2 size = glm::max(tooltipText->PreferredSize() + padding, Vec2(kNarrowestBox, 0));
  background->size = size;
  background->GetNode().SetLocalScale(firstText.empty() ? 0 : 1);
  background->GetNode().SetLocalPosition({0, size.y / 2});
  tooltipText->GetNode().SetLocalPosition({0, size.y / 2});
}

void Tooltip::Show() {
  // A request during scrolling is dropped, not postponed, and a repeated one does not restart the
  // four seconds.
  if (!showInProgress && !IsScrolling()) showSequence_ = Start(ShowSequence());
}

void Tooltip::Hide() {
  showSequence_.Stop();
  SetPartsActive(false);
  showInProgress = false;
}

void Tooltip::SetPartsActive(bool active) {
  tooltipText->GetNode().SetActive(active);
  background->GetNode().SetActive(active);
}

Sequence Tooltip::ShowSequence() {
  if (*currentTooltip && *currentTooltip != this) (*currentTooltip)->Hide();
  *currentTooltip = this;
  showInProgress = true;
  // Without this wait, a stick still pushed would end the loop below at its first check.
  co_await Until([] { return !IsStickPushed(); });

  SetPartsActive(true);
  for (float time = kShowTime; time > 0 && !IsScrolling() && !IsStickPushed(); time -= kFrameTime) co_await NextFrame();
  // Hide stops the very sequence that is running here, so no further step belongs after it.
  Hide();
}

}  // namespace grubbin
