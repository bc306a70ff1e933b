// Renders content to a PNG without starting the game. See docs/figures.md.

#include <CLI/CLI.hpp>

#include "app/game_components.h"
#include "chamber_view.h"
#include "engine/base/problems.h"
#include "engine/host/build_info.h"
#include "engine/host/engine.h"
#include "engine/host/host.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "exhibits.h"
#include "sheet.h"

namespace grubbin {
namespace {

struct Options {
  std::vector<std::string> names;
  std::string scene;
  std::string chamber;
  std::string output = "preview.png";
  std::vector<std::string> extraContent;
  ExhibitOptions exhibits;
  float zoom = 1;
  std::string background = "7d9b62";
  int frames = 30;
  bool window = false;
};

// CLI11 keeps references to the fields and fills them while parsing, so `options` must still be
// alive then. What the user leaves out keeps its default from Options.
void Declare(CLI::App& app, Options& options) {
  // Exactly one of names, scene and chamber must be given; Photograph relies on this when it
  // chooses by which one is filled.
  CLI::App* subject = app.add_option_group("What to show")->require_option(1);
  subject->add_option("names", options.names, "Rigs, pictures, templates or folders of them");
  CLI::Option* scene = subject->add_option("--scene", options.scene, "A scene, as the player sees it");
  subject->add_option("--chamber", options.chamber, "A whole chamber, as a new game finds it");

  app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
  // Without allow_extra_args(false) the list would also swallow the names after it: in "-a
  // walk,idle boar", boar is left for `names`.
  app.add_option("-a,--animations", options.exhibits.animations, "Of a rig: walk,idle+fart or all")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_option("-p,--poses", options.exhibits.poses, "Pictures of each animation")->check(CLI::Range(1, 60));
  app.add_option("-z,--zoom", options.zoom, "1 is 100 pixels a unit")->check(CLI::Range(0.1f, 10.0f));
  app.add_option("-b,--background", options.background, "RRGGBB")->capture_default_str();
  app.add_option("--frames", options.frames, "How long a scene runs first")->check(CLI::PositiveNumber);
  app.add_option("--content", options.extraContent, "Another content folder, over the game's")->allow_extra_args(false);
  app.add_flag("--window", options.window, "Play the scene in a window until it is closed, and write no PNG")
      ->needs(scene);
}

// Lets the shell complete a name: "content/Art/items/carrot.svg" is "Art/items/carrot".
std::string ContentName(std::string name) {
  constexpr std::string_view kFolder = "content/";
  // Everything up to and including the first "content/" goes, so a path typed from another
  // directory works too. A name without it is only stripped of its ending.
  if (const size_t at = name.find(kFolder); at != std::string::npos) name.erase(0, at + kFolder.size());
  if (name.ends_with(".svg") || name.ends_with(".yaml")) name.erase(name.rfind('.'));
  return name;
}

Image PhotographSheet(const Options& options) {
  // Read first, so that a bad colour fails before any exhibit is loaded.
  const std::optional<Color> background = Color::FromHex(options.background);
  if (!background) throw std::runtime_error("The background must be a colour such as 7d9b62.");
  Sheet sheet;
  for (const std::string& name : options.names) {
    if (!AddExhibits(sheet, ContentName(name), options.exhibits)) {
      throw std::runtime_error(fmt::format("'{}' is no rig, picture, template or folder.", name));
    }
  }
  // AddExhibits also answers true for a rig or template that then fails to load, so the sheet can
  // still be empty here.
  if (sheet.IsEmpty()) throw std::runtime_error("There is nothing to show.");
  return sheet.Photograph(options.zoom * kArtPixelsPerUnit, *background);
}

Image PhotographScene(Engine& engine, const Options& options) {
  Stage::LoadScene(options.scene);
  for (int frame = 0; frame < options.frames; ++frame) engine.Step();
  // The conversion drops fractions: a 1280 by 720 screen at zoom 0.33 would give 422 by 237
  // pixels.
  const Vec2i pixels(Screen::Size() * options.zoom);
  return OffscreenView().Photograph(pixels.x, pixels.y);
}

Image Photograph(Engine& engine, const Options& options) {
  if (!options.chamber.empty()) return PhotographChamber(engine, options.zoom);
  return options.scene.empty() ? PhotographSheet(options) : PhotographScene(engine, options);
}

int Run(const Options& options) {
  EngineSettings settings{.contentFolders = BuildInfo::ContentFolders(), .components = GameComponents()};
  // The extra folders go after the game's own, the order in which --content is meant to lay them
  // over the game's.
  settings.contentFolders.insert(settings.contentFolders.end(), options.extraContent.begin(),
                                 options.extraContent.end());
  // Has to be set before the settings are moved into the engine. It is empty unless --chamber was
  // given.
  settings.launch.chamber = options.chamber;
  Engine engine(std::move(settings));

  if (options.window) {
    // The needs(scene) in Declare makes sure that there is a scene name here.
    Stage::LoadScene(options.scene);
    RunHost(engine, {.title = options.scene, .icon = "icon"});
    return TakeProblems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  const Image image = Photograph(engine, options);
  image.SavePng(options.output);
  fmt::print("{} ({} x {})\n", options.output, image.Width(), image.Height());
  // The PNG is already written at this point, so this failure means that problems were noted on
  // the way, not that there is no picture.
  return TakeProblems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace grubbin

int main(int argc, char** argv) {
  try {
    CLI::App app("Renders pictures, figures, templates, scenes and chambers to a PNG.");
    grubbin::Options options;
    grubbin::Declare(app, options);
    // The macro returns from main itself, with CLI11's exit code, on bad options and on --help, so
    // Run sees only options that passed the checks.
    CLI11_PARSE(app, argc, argv);
    return grubbin::Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
