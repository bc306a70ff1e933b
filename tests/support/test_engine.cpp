/*
 * Gives tests a scratch folder, layered content folders and an engine to step, and lets them claim
 * the problems that they provoke.
 */
#include "support/test_engine.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/host/build_info.h"
#include "engine/scene/stage.h"

namespace grubbin {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "grubbin-test-XXXXXX";
  // `mkdtemp` overwrites the X's in place, so the pattern has to be a writable string and holds
  // the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, file errors do not throw; an exception leaving a destructor would end the
  // whole test program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::Write(const fs::path& relativePath, std::string_view text) const {
  fs::create_directories((path_ / relativePath).parent_path());
  std::ofstream(path_ / relativePath, std::ios::binary) << text;
}

std::vector<fs::path> TestContentFolders(const TempFolder& scratch, const TestFiles& files) {
  std::vector<fs::path> folders = BuildInfo::ContentFolders();
  folders.push_back(BuildInfo::SourceFolder() / "tests/fixtures");
  for (const auto& [path, text] : files) scratch.Write("content/" + path, text);
  // The folder exists only once a file was written into it.
  if (!files.empty()) folders.push_back(scratch.Path() / "content");
  return folders;
}

void ExpectProblem(std::string_view text) {
  std::vector<std::string> others = TakeProblems();
  const auto matches = [text](const std::string& problem) { return problem.find(text) != std::string::npos; };
  if (std::erase_if(others, matches) == 0) {
    ADD_FAILURE() << "No problem mentions \"" << text << "\". Reported:\n" << Join(others, "\n");
  }
  // What did not match is reported again, so that a later call or the check at the test's end
  // still finds it. One call takes all the matches.
  for (std::string& problem : others) ReportProblemText(std::move(problem));
}

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? TryParseInt(text).value_or(fallback) : fallback;
}

// `scratch_` is declared before `engine_`, so it exists when the files are written and outlives
// the engine.
TestEngine::TestEngine(const TestFiles& files, ComponentRegistry components)
    : engine_({.contentFolders = TestContentFolders(scratch_, files), .components = std::move(components)}) {}

void TestEngine::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_.Step();
}

void TestEngine::LoadScene(std::string name) {
  Stage::LoadScene(std::move(name));
  Step();
}

}  // namespace grubbin
