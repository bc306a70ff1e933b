#include "engine/base/problems.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"

namespace grubbin {
namespace {

// Nobody takes the problems of a real run, so the list must not grow for ever.
constexpr std::size_t kMostKept = 500;

std::vector<std::string> problems;

}  // namespace

void ReportProblemText(std::string text) {
  if (std::ranges::find(problems, text) != problems.end()) return;
  WriteLog(LogLevel::Error, text);
  if (problems.size() == kMostKept) problems.erase(problems.begin());
  problems.push_back(std::move(text));
}

std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

}  // namespace grubbin
