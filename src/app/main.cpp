/*
 * Takes the program from its arguments to its exit code. The parsed options are completed with the
 * content folders, the components and the test for cloud record names, and the engine is built
 * from them before StartGame, RunHost and FinishGame run in that order. An exception from any of
 * these steps ends up as a line on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "app/game_components.h"
#include "app/game_start.h"
#include "app/options.h"
#include "engine/host/build_info.h"
#include "engine/host/host.h"
#include "engine/host/window.h"
#include "saves/cloud_transfer.h"

namespace {

// Also when the options themselves could not be read.
bool AsksForNoDisplay(std::span<char*> arguments) {
  return std::ranges::any_of(arguments,
                             [](const char* argument) { return std::string_view(argument) == "--headless"; });
}

}  // namespace

int main(int argc, char** argv) {
  using namespace grubbin;
  try {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    options->engine.contentFolders = BuildInfo::ContentFolders();
    options->engine.components = GameComponents();
    options->engine.services.cloudRecords = CloudTransfer::IsRecordName;

    // Only options->engine is moved from, so the scene and the host settings can still be read
    // below.
    Engine engine(std::move(options->engine));
    StartGame(options->scene);
    RunHost(engine, options->host);
    FinishGame();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "grubbin: {}\n", error.what());
    if (!AsksForNoDisplay({argv, static_cast<size_t>(argc)})) {
      FailOnSignals();
      Window::ShowError(error.what());
    }
    return EXIT_FAILURE;
  }
}
