#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/engine.h"

namespace grubbin {

/// A fresh folder that is deleted again with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::filesystem::path& relativePath, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

/// Content that a test writes out itself: paths with their extension, and texts.
using TestFiles = std::vector<std::pair<std::string, std::string>>;

/// The game's content with tests/fixtures over it, and over that `files`, which are written into `scratch`.
std::vector<std::filesystem::path> TestContentFolders(const TempFolder& scratch, const TestFiles& files);

/// Fails the test unless a problem containing `text` was reported. Any problem that is not taken this way fails it too.
void ExpectProblem(std::string_view text);

/// A number from the environment, with which a test is asked for its long form.
int FromEnvironment(const char* name, int fallback);

/// An engine with an empty scene, for tests of things that need no game.
class TestEngine {
 public:
  explicit TestEngine(const TestFiles& files = {}, ComponentRegistry components = {});

  Engine& GetEngine() { return engine_; }
  void Step(int frames = 1);
  /// Takes one frame.
  void LoadScene(std::string name);

 private:
  TempFolder scratch_;
  Engine engine_;
};

template <class... Components>
ComponentRegistry RegistryOf() {
  ComponentRegistry registry;
  registry.Add<Components...>();
  return registry;
}

}  // namespace grubbin
