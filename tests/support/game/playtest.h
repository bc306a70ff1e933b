#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/input_type.h"
#include "engine/base/log.h"
#include "engine/input/controls.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "support/fake_services.h"
#include "support/test_engine.h"

namespace grubbin {

class MenuButton;
class Player;
class TileObject;

using namespace std::chrono_literals;
using GameTime = std::chrono::duration<float>;

struct PlaytestOptions {
  /// Starts a game there, past the first-poop phase and with the basic recipe, and runs until the hero can be played.
  std::string chamber;
  /// Or else starts in this scene; with neither, at the logo. One frame is run, which loads it.
  std::string scene;
  /// Element ids.
  std::vector<std::string> squad;
  /// For a start in a chamber; elsewhere the stored settings decide. `Pad` is the same as --pad, in any scene.
  InputType controls = InputType::Touch;
  /// Content of the test's own, such as a small chamber.
  TestFiles files;
  /// To start from a prepared store or with a failing service.
  FakeServices services;
  /// For the real store and cloud saves, with `services.store` or `services.cloud` reset.
  std::filesystem::path dataFolder;
  std::filesystem::path cloudFolder;
  bool developer = false;
  std::uint64_t seed = 1;
  /// The window's size at the start.
  Vec2i screen{Screen::kDefaultWidth, Screen::kDefaultHeight};
};

/// The real game with the real content, without a window and with services that the test steers. The test fails on
/// any caught exception, content error, missing resource or text, or unknown animation that it does not take with
/// `ExpectProblem`.
class Playtest {
 public:
  explicit Playtest(PlaytestOptions options = {});
  ~Playtest();

  // Time

  void Step(int frames = 1);
  void Run(GameTime time);
  /// Tests the condition before every frame, and tells whether it came to hold within the limit.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, GameTime limit = 10s);
  /// The same, but answers how many seconds it took, and fails the test at the limit.
  float TimeUntil(const std::function<bool()>& condition, GameTime limit = 10s);
  [[nodiscard]] bool RunUntilScene(std::string_view name, GameTime limit = 10s);
  /// Until a chamber is built, no fade runs and the hero takes input.
  [[nodiscard]] bool RunUntilPlayable(GameTime limit = 15s);
  /// Until that chamber is the one in play, and playable.
  [[nodiscard]] bool RunUntilInChamber(std::string_view id, GameTime limit = 20s);

  // The chamber

  Ref<Player> Hero() const;
  /// "" outside a chamber.
  std::string ChamberId() const;
  /// Creates an object on the cell that lies so many cells from the hero's, and runs its first frames.
  Ref<TileObject> Place(std::string_view elementId, Vec2i cellsFromHero);
  template <class T>
  Ref<T> Place(std::string_view elementId, Vec2i cellsFromHero) {
    return AsKind<T>(Place(elementId, cellsFromHero));
  }
  /// The objects on the map with that id, dead ones too.
  std::vector<Ref<TileObject>> FindAll(std::string_view elementId) const;
  Ref<TileObject> Find(std::string_view elementId) const;
  template <class T>
  Ref<T> Find(std::string_view elementId) const {
    return AsKind<T>(Find(elementId));
  }
  /// Adds a poop to the squad, as if it had come along from the last chamber.
  Ref<TileObject> AddPoop(std::string_view elementId);
  /// Puts the hero and the camera there at once.
  void Teleport(Vec2 position);

  // Input, by the mouse. Each call runs the frames that it takes for the game to see it.

  /// The pixel at which a point of the world shows.
  static Vec2 PixelOf(Vec2 worldPoint);
  /// The pixel at which to hit a node: its click area if it has one, and through the camera that draws it.
  static Vec2 PixelOf(const Node& node);
  /// Where every live component of that class can be hit, of those on the screen.
  template <std::derived_from<Component> T>
  static std::vector<Vec2> PixelsOnScreenOf() {
    std::vector<Vec2> pixels;
    for (const Ref<T>& thing : Stage::FindAllOfType<T>()) {
      const Vec2 pixel = PixelOf(thing->GetNode());
      if (Rect{{}, Screen::Size()}.Contains(pixel)) pixels.push_back(pixel);
    }
    return pixels;
  }

  void Press(Vec2 pixel);
  void DragTo(Vec2 pixel);
  void Release();
  /// A newcomer's slow drag: the finger lands a unit from the hero along `degrees` (from east, anticlockwise) and
  /// moves on that way until it is `1 + reach` units out after `frames` frames, or until `arrived` holds; then it
  /// lifts. Tells whether he arrived. The screen follows the hero, so the finger is placed once, where he starts.
  bool DragSlowly(float degrees, int frames, float reach, const std::function<bool()>& arrived);
  void TapPixel(Vec2 pixel);
  void Tap(Vec2 worldPoint) { TapPixel(PixelOf(worldPoint)); }
  void Tap(Ref<Node> node) { TapPixel(PixelOf(*node)); }
  template <std::derived_from<Component> T>
  void Tap(Ref<T> component) {
    TapPixel(PixelOf(component->GetNode()));
  }
  void Press(PadButton button);
  void Press(Key key);
  /// Taps through the running conversation, which must ask no question, until it is over.
  [[nodiscard]] bool SkipConversation(GameTime limit = 60s);

  // The run

  /// From the logo or the title, by taps, and past the consent popup if it shows.
  void OpenMainMenu();
  /// The same, and on into slot 1 to 3.
  void StartSlot(int number = 1);
  /// Closes the game as its window would, and starts it again on the same store, in that scene.
  void QuitAndRestart(std::string scene = "menu");
  /// The same, and then goes on with slot 1 until the hero can be played.
  void QuitAndResume();

  /// As a window that is resized between two frames.
  static void ResizeScreen(Vec2i size) { Screen::Set(size.x, size.y, Screen::Dpi()); }

  FakeServices& Fakes() { return options_.services; }
  /// A committed record, or "".
  std::string Record(const std::string& key) const;
  LogCapture& Log() { return log_; }
  Engine& GetEngine() { return *engine_; }
  void Screenshot(const std::string& pngFile, int width = 1280, int height = 720) const;

 private:
  template <class T>
  static Ref<T> AsKind(std::same_as<Ref<TileObject>> auto object) {
    return object.template As<T>();
  }

  void Click(Ref<MenuButton> button);
  void Launch(const std::string& scene, const std::string& chamber);

  PlaytestOptions options_;
  TempFolder scratch_;
  LogCapture log_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace grubbin
