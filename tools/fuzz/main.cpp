// Runs one of the readers under libFuzzer: GRUBBIN_FUZZ=header build/fuzz/grubbin-fuzz -max_total_time=600 corpus/
#include <cstdlib>
#include <fstream>

#include "support/game/fuzz_targets.h"
#include "support/game/playtest.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const std::uint8_t*, std::size_t));

namespace {

const grubbin::FuzzTarget* target = nullptr;
grubbin::Playtest* playtest = nullptr;

int Test(const std::uint8_t* data, std::size_t size) {
  target->read({reinterpret_cast<const char*>(data), size});
  playtest->Log().lines.clear();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace grubbin;
  SetPrintedLogLevel(LogLevel::Off);
  Playtest game({.chamber = "arena", .squad = {"Poops/APoop"}});
  const std::vector<FuzzTarget> targets = FuzzTargets(game);

  const char* name = std::getenv("GRUBBIN_FUZZ");
  const auto chosen = std::ranges::find(targets, name ? name : "", &FuzzTarget::name);
  if (chosen == targets.end() || !std::filesystem::is_directory(argv[argc - 1])) {
    fmt::print(stderr, "Give a corpus folder last, and set GRUBBIN_FUZZ to one of:\n");
    for (const FuzzTarget& each : targets) fmt::print(stderr, "  {}\n", each.name);
    return EXIT_FAILURE;
  }
  std::ofstream(std::filesystem::path(argv[argc - 1]) / "sample", std::ios::binary) << chosen->sample;
  target = &*chosen;
  playtest = &game;
  // The driver ends by exit() with the game still running, whose objects must not outlive the lists that they are on.
  on_exit([](int status, void*) { std::_Exit(status); }, nullptr);
  return LLVMFuzzerRunDriver(&argc, &argv, Test);
}
