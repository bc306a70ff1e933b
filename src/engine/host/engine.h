#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/host/launch.h"
#include "engine/scene/component_type.h"
#include "engine/services/service_settings.h"

namespace grubbin {

class Services;

struct EngineSettings {
  /// A later folder's files hide an earlier one's.
  std::vector<std::filesystem::path> contentFolders;
  /// The game's classes; the engine adds its own.
  ComponentRegistry components;
  std::uint64_t seed = 1;
  Launch launch;
  ServiceSettings services;
};

/// One run of the game, with no window of its own. Only one may exist at a time; the next one starts from nothing.
class Engine {
 public:
  /// Throws, with a line fit for the player, when the run cannot start.
  explicit Engine(EngineSettings settings);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame, and calls `draw`, if given, at the point where the scene is ready to be drawn.
  void Step(const std::function<void()>& draw = {});
  /// Only between frames.
  void NotifyAppPause(bool paused);

 private:
  std::unique_ptr<Services> services_;
};

}  // namespace grubbin
