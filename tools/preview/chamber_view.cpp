/*
 * Starts the game, lets the chamber settle and takes a picture of all of it without the interface.
 * The chamber's bounds and a margin give the area, which sets the image size, the screen and the
 * camera together. All three must be set before the photograph is taken.
 */
#include "chamber_view.h"

#include "app/game_start.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/vignette.h"
#include "world/world.h"
#include "world/world_chambers.h"

namespace grubbin {
namespace {

constexpr float kPixelsPerUnit = 30;
constexpr int kMarginCells = 2;
/// Enough for the scene to load and for every object to take its first steps.
constexpr int kSettlingFrames = 8;

void HideInterface() {
  for (const Ref<Renderer>& renderer : Stage::FindAllOfType<Renderer>()) {
    const bool onTop =
        renderer->GetNode().Layer() == kInterfaceLayer || renderer->sortingLayer == SortingLayer::Interface;
    if (onTop) renderer->SetEnabled(false);
  }
  for (const Ref<Vignette>& vignette : Stage::FindAllOfType<Vignette>()) vignette->VignettePower = 0;
}

}  // namespace

Image PhotographChamber(Engine& engine, float zoom) {
  StartGame();
  for (int frame = 0; frame < kSettlingFrames; ++frame) engine.Step();
  // Just the renderers that exist by now are switched off, so this has to follow the settling
  // frames.
  HideInterface();
  for (const Ref<TileObject>& object : World::Instance()->tileObjectsOnTheMap) object->OnVisibleTileObject();

  const WorldChambers& bounds = *WorldChambers::Instance();
  const Rect area{World::GetPositionFromTiled(Vec2i(bounds.minX, bounds.minY) - kMarginCells),
                  World::GetPositionFromTiled(Vec2i(bounds.maxX, bounds.maxY) + kMarginCells)};
  // An area 20 units wide at zoom 2 gives 20 * 30 * 2 = 1200 pixels.
  const Vec2i pixels(area.Size() * kPixelsPerUnit * zoom);
  Screen::Set(pixels.x, pixels.y);
  // The orthographic size is half the visible height; the width follows from the screen's
  // proportions, which match the area.
  Camera::Main()->orthographicSize = area.Size().y / 2;
  Camera::Main()->GetNode().SetPosition(area.Centre());
  return OffscreenView().Photograph(pixels.x, pixels.y);
}

}  // namespace grubbin
