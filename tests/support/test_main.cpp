#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/problems.h"

namespace {

/// Fails whichever test leaves a problem behind that it did not take with `ExpectProblem`.
class ProblemWatch : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& problem : grubbin::TakeProblems()) ADD_FAILURE() << "Unexpected problem: " << problem;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  grubbin::SetPrintedLogLevel(std::getenv("GRUBBIN_TEST_LOG") ? grubbin::LogLevel::Info : grubbin::LogLevel::Off);
  testing::UnitTest::GetInstance()->listeners().Append(new ProblemWatch);
  return RUN_ALL_TESTS();
}
