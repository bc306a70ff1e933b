#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"

union SDL_Event;

namespace grubbin {

/// Turns SDL's events into the game's input, and opens pads as they are plugged in.
class SdlInput {
 public:
  /// From the window's coordinates (origin top left) to pixels of the view (origin bottom left).
  using WindowToView = std::function<Vec2(Vec2)>;

  explicit SdlInput(WindowToView windowToView);
  ~SdlInput();

  /// Events that are not input are ignored.
  void Handle(const SDL_Event& event);

 private:
  class Pads;

  void HandleMouse(const SDL_Event& event) const;
  void HandleFinger(const SDL_Event& event) const;

  WindowToView windowToView_;
  std::unique_ptr<Pads> pads_;
};

}  // namespace grubbin
