/*
 * Keeps the size, dpi and cursor flag behind Screen's static functions, and maps windows and
 * surfaces to the screen. FromWindow goes through FitInto, so pointer positions agree with the
 * fitted area.
 */
#include "engine/render/screen.h"

#include "engine/base/per_run.h"
#include "engine/scene/step_lists.h"

namespace grubbin {
namespace {

struct Metrics {
  Vec2i size{Screen::kDefaultWidth, Screen::kDefaultHeight};
  float dpi = Screen::kDefaultDpi;
};

PerRun<Metrics> metrics;
PerRun<bool> cursorVisible{true};

}  // namespace

int Screen::Width() { return metrics->size.x; }

int Screen::Height() { return metrics->size.y; }

Vec2 Screen::Size() { return Vec2(metrics->size); }

float Screen::Aspect() { return Size().x / Size().y; }

float Screen::Dpi() { return metrics->dpi; }

bool Screen::IsCursorVisible() { return *cursorVisible; }

void Screen::SetCursorVisible(bool visible) { *cursorVisible = visible; }

void Screen::Set(int width, int height, float dpi) {
  // At least one pixel each way, so that Aspect and FitInto never divide by zero.
  const Vec2i size = glm::max(Vec2i(width, height), 1);
  const bool changed = size != metrics->size;
  *metrics = {size, dpi};
  // Sent after the new metrics are stored, so listeners read the new size. A change of dpi alone
  // sends nothing.
  if (changed) StepLists::NotifyScreenResized();
}

// With a 1280 by 720 screen, a 1600 by 1000 surface gives a 1600 by 900 area whose corner is (0,
// 50).
Rect Screen::FitInto(Vec2 surfaceSize) {
  const Vec2 room = surfaceSize / Size();
  const Vec2 size = glm::max(glm::round(Size() * std::min(room.x, room.y)), 1.0f);
  const Vec2 corner = glm::floor((surfaceSize - size) / 2.0f);
  return {corner, corner + size};
}

Vec2 Screen::FromWindow(Vec2 point, Vec2 windowSize) {
  const Rect view = FitInto(windowSize);
  return (Vec2(point.x, windowSize.y - point.y) - view.min) / view.Size() * Size();
}

}  // namespace grubbin
