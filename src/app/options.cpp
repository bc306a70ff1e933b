/*
 * Turns the command line into the settings for the engine, the host and the first scene.
 * ParseOptions fills in the defaults, registers the players' options and then the developers',
 * lets the parser write straight into the Options object, and has Complete settle what depends on
 * several options together. The Read functions check a value's text themselves and throw a
 * ValidationError that names the option. Errors are not caught here but travel on to main.
 */
#include "app/options.h"

#include <random>

#include <CLI/CLI.hpp>

#include "engine/base/strings.h"
#include "engine/host/build_info.h"

namespace grubbin {
namespace {

// Both limits are allowed values: 120x8192 passes, while 119x720 and 8193x720 are refused.
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr std::size_t kMostProbeAddresses = 2;

// A side that is no number counts as 0 and so falls below the smallest side. "1280" alone gives
// one part that is both front and back, so only the count of parts refuses it; the same count
// refuses "800x600x400", whose middle part is never read.
void ReadSize(const std::string& text, HostSettings& host) {
  const std::vector<std::string> sides = Split(text, 'x');
  host.width = TryParseInt(sides.front()).value_or(0);
  host.height = TryParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(host.width, host.height);
  if (sides.size() == 2 && shorter >= kSmallestSide && longer <= kLargestSide) return;
  throw CLI::ValidationError("--size", fmt::format("'{}' is not a size like 1280x720, with sides from {} to {}", text,
                                                   kSmallestSide, kLargestSide));
}

// Read here, because the option parser would take "-5" round to a huge number and clamp one that is too large.
void ReadSeed(const std::string& text, std::uint64_t& seed) {
  const std::optional<std::uint64_t> number = TryParseUnsigned(text);
  if (!number) {
    throw CLI::ValidationError("--seed", fmt::format("'{}' is not a whole number from 0 to {}", text,
                                                     std::numeric_limits<std::uint64_t>::max()));
  }
  seed = *number;
}

// An empty name would otherwise read as no option at all, and put the saves in the default folder unasked.
void ReadDataFolder(const std::string& text, ServiceSettings& services) {
  if (text.empty())
    throw CLI::ValidationError("--data-dir", "'' names no folder; leave the option out for the usual one");
  services.dataFolder = text;
}

void AddPlayerOptions(CLI::App& app, Options& options) {
  ServiceSettings& services = options.engine.services;
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { ReadSize(text, options.host); }, "The window's size")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.host.fullscreen, "Fill the screen (Alt+Enter switches)");
  app.add_flag("--pad", options.engine.launch.pad, "Play with a game pad");
  app.add_option_function<std::string>(
         "--data-dir", [&services](const std::string& text) { ReadDataFolder(text, services); }, "Where the saves lie")
      ->type_name("DIR");
  app.add_option("--cloud-dir", services.cloudFolder, "A synchronised folder for cloud saves")->type_name("DIR");
  // Each use of the option takes one address, so a second address needs a second --probe-url.
  // Complete checks how many there are.
  app.add_option("--probe-url", services.probeUrls, "An address to test the connection with; up to two")
      ->type_name("URL")
      ->allow_extra_args(false);
}

// The options keep references into `options`, which must therefore stay where it is until parsing
// is over.
void AddDeveloperOptions(CLI::App& app, Options& options) {
  // The default group applies to options added from here on, which is why the players' options
  // have to be added first.
  app.option_defaults()->group("For developers");
  app.add_option_function<std::string>(
         "--seed", [&options](const std::string& text) { ReadSeed(text, options.engine.seed); }, "Repeat a run exactly")
      ->type_name("N");
  app.add_flag("--headless", options.host.headless, "No display and no sound, as fast as it goes");
  // The empty description keeps the range, with its huge upper end, out of the help text.
  app.add_option("--frames", options.host.frames, "Quit after this many frames")
      ->type_name("N")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""));
  app.add_option("--screenshot", options.host.screenshot, "Save the last frame as a PNG")->type_name("FILE");
  app.add_flag("--memory", options.host.reportMemory, "Print where the memory went at the end");

  CLI::Option* dev = app.add_flag("--dev", options.engine.launch.developer, "Developer keys, and saves of their own");
  CLI::Option* scene = app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME")->needs(dev);
  // Without --dev this is an error, as is giving it together with --scene, since each of the two
  // decides where the run starts.
  app.add_option("--chamber", options.engine.launch.chamber, "Start a game in this chamber")
      ->type_name("ID")
      ->needs(dev)
      ->excludes(scene);
}

// Has to wait for the end of parsing, because the default folder depends on --dev wherever that
// stands among the arguments. A folder given with --data-dir is used as it is, without the "dev"
// part.
void Complete(Options& options) {
  EngineSettings& engine = options.engine;
  if (engine.services.probeUrls.size() > kMostProbeAddresses) throw std::runtime_error("--probe-url: at most two.");
  // StartGame looks for a file of this name and compares it with the tutorial's id, so the case is
  // settled before either.
  engine.launch.chamber = ToLower(engine.launch.chamber);
  if (engine.services.dataFolder.empty()) {
    engine.services.dataFolder = ServiceSettings::DefaultDataFolder();
    if (engine.launch.developer) engine.services.dataFolder /= "dev";
  }
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  // The random seed stands unless --seed replaces it during parsing.
  Options options{.engine = {.seed = std::random_device()()}, .host = {.title = "Grubbin", .icon = "icon"}};
  CLI::App app("Grubbin: a small hero, and the squad that he poops.", "grubbin");
  app.set_version_flag("--version", fmt::format("Grubbin {}", BuildInfo::Version()));
  AddPlayerOptions(app, options);
  AddDeveloperOptions(app, options);
  try {
    // The parser reports --help and --version by throwing a Success, for which exit prints the
    // text. A real parse error is another type and passes this catch.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    app.exit(request);
    return std::nullopt;
  }
  Complete(options);
  return options;
}

}  // namespace grubbin
