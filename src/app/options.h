#pragma once

#include <optional>
#include <string>

#include "engine/host/engine.h"
#include "engine/host/host.h"

namespace grubbin {

struct Options {
  EngineSettings engine;
  HostSettings host;
  /// For developers: the first scene, or "".
  std::string scene;
};

/// None when it has answered --help or --version. Throws, with one line, for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace grubbin
