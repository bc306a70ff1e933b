#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/screen.h"

namespace grubbin {

class Engine;

struct HostSettings {
  std::string title;
  /// A picture's name.
  std::string icon;
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fullscreen = false;
  /// No display and no sound, and as fast as it goes.
  bool headless = false;
  /// Quits after this many frames, as if the window had been closed.
  std::optional<int> frames;
  /// Where the last frame is saved as a PNG, if anywhere.
  std::filesystem::path screenshot;
  /// Prints where the memory went when the run ends.
  bool reportMemory = false;
};

/// Runs the engine's frames until the player or a signal ends the run, and raises the app-pause notification before it
/// returns. Throws, with a line fit for the player, when there is no usable display or the screenshot cannot be saved.
void RunHost(Engine& engine, const HostSettings& settings);

/// From here on an interrupt, a termination or a hang-up that was not ignored at the start ends the process at once,
/// with status 1, and so does one that came since the frames stopped. For what waits once a run has failed and its line
/// is told, such as the error box, which hears no signal itself: a log-out or a service manager must still be able to
/// end the game.
void FailOnSignals();

}  // namespace grubbin
