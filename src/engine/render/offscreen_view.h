#pragma once

#include "engine/render/gl_context.h"
#include "engine/render/painter.h"

namespace grubbin {

/// Draws the present scene into an image, with no window and no display: for screenshots, tools and tests.
///   OffscreenView().Photograph(1280, 720).SavePng("frame.png");
/// Keep one for a series of pictures, since it holds the rasterised art.
class OffscreenView {
 public:
  /// Throws std::runtime_error when the machine has no OpenGL ES 3.
  OffscreenView() = default;
  ~OffscreenView() { context_.MakeCurrent(); }

  /// The player's view is fitted between bars; a shot's own view is stretched over the whole image.
  Image Photograph(int width, int height, const Shot& shot = {}) {
    context_.MakeCurrent();
    return painter_.Photograph(width, height, shot);
  }

  /// Draws a frame to its end and keeps nothing, which is what a window does.
  void Draw(int width, int height) {
    context_.MakeCurrent();
    painter_.PaintOffscreen(width, height);
  }

 private:
  GlContext context_;
  Painter painter_;
};

}  // namespace grubbin
