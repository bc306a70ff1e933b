#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

namespace grubbin {

/// Notes a fault in the code or the content that play goes on past: a caught exception, a bad content file, a missing
/// picture, sound or text, an unknown animation. The player gets an error line, once; a test fails.
void ReportProblemText(std::string text);

template <class... Args>
void ReportProblem(fmt::format_string<Args...> format, Args&&... args) {
  ReportProblemText(fmt::format(format, std::forward<Args>(args)...));
}

/// The different problems that were reported since the last call, oldest first.
std::vector<std::string> TakeProblems();

}  // namespace grubbin
