#pragma once

#include <string>

#include "engine/render/gl_context.h"
#include "engine/render/painter.h"

namespace grubbin {

/// The game's window, opened once the engine exists. The Screen takes its size, at the start and whenever it changes.
class Window {
 public:
  /// Throws std::runtime_error with one line for the user when there is no usable display.
  Window(const std::string& title, int width, int height, bool fullscreen);
  ~Window();

  /// Shows a line that ends the game before or instead of play in a box of its own, for a player who started it from
  /// the desktop and sees no terminal. Returns once the box is closed, at once where there is no display. The box
  /// hears no signal while it waits; `FailOnSignals` lets one end the game meanwhile.
  static void ShowError(const std::string& line);

  void SetIcon(const Sprite& icon);
  void ToggleFullscreen();
  bool IsMinimized() const;
  /// After the window has changed size or gone to or from full screen.
  void PassSizeToScreen();
  /// From the coordinates of SDL's mouse events to the Screen's.
  Vec2 ToScreen(Vec2 point) const;

  /// Draws the present scene and shows it, in step with the display where that is possible.
  void Draw();
  /// The present scene at the Screen's size.
  Image Photograph();

 private:
  bool IsFullscreen() const;
  Vec2 Size() const;

  GlContext context_;
  // Play waits for no picture that nothing preloaded.
  Painter painter_{PictureCache::MissingCopies::MadeAlongside};
};

}  // namespace grubbin
