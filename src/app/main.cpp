#include <cstdio>
#include <cstdlib>

#include "app/game_components.h"
#include "app/game_start.h"
#include "app/options.h"
#include "engine/host/build_info.h"

int main(int argc, char** argv) {
  using namespace grubbin;
  try {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    options->engine.contentFolders = BuildInfo::ContentFolders();
    options->engine.components = GameComponents();

    Engine engine(std::move(options->engine));
    StartGame(options->scene);
    RunHost(engine, options->host);
    FinishGame();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "grubbin: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
