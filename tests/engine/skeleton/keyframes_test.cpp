/*
 * Parses one-line curves, samples them at phases from 0 to 1 and checks the numbers, the shape
 * between keys, the indices of words and the refusal of malformed lines.
 */
#include "engine/skeleton/keyframes.h"

#include <gtest/gtest.h>

namespace grubbin {
namespace {

TEST(Keyframes, SamplesEveryFormOfLine) {
  // Keys without a time are spread evenly between their timed neighbours, so the 2 in "0 2 4@.2 9"
  // sits at .1. In "10 ~4 x2", phase .375 is .75 of a wave, its trough: 10 - 4 = 6. A bare "~4"
  // swings around ParseNumbers' second argument, here 1.
  const struct {
    std::string_view line;
    float phase;
    float value;
  } cases[] = {
      {"7", 0.6f, 7},         {"0 10 0", 0.5f, 10},        {"0 10 0", 0.25f, 5},       {"0 2 4@.2 9", 0.1f, 2},
      {"3@.5 9@.6", 0.2f, 3}, {"3@.5 9@.6", 0.9f, 9},      {"0 in 8", 0.5f, 2},        {"0 out 8", 0.5f, 6},
      {"0 step 8", 0.99f, 0}, {"0 linear 8 x2", 0.75f, 4}, {"0 linear 8 x2", 1, 8},    {"0 linear 8 >.25", 0, 6},
      {"~4", 0.25f, 5},       {"10 ~4 x2", 0.375f, 6},     {"0 5@.5 9@.5 9", 0.5f, 9},
  };
  for (const auto& [line, phase, value] : cases) {
    EXPECT_NEAR(Keyframes::ParseNumbers(line, 1).Sample(phase), value, 1e-4f) << line << " at " << phase;
  }
}

TEST(Keyframes, ASmoothCurveNeverOvershootsItsKeys) {
  const Keyframes keys = Keyframes::ParseNumbers("0 9.9@.05 10@.9 0", 0);
  for (int i = 0; i <= 100; ++i) EXPECT_LE(keys.Sample(static_cast<float>(i) / 100), 10.0001f);
}

TEST(Keyframes, WordsShareTheTimeEvenly) {
  const Keyframes keys = Keyframes::ParseWords("open shut");
  EXPECT_EQ(keys.Sample(0.49f), 0);
  EXPECT_EQ(keys.Sample(0.51f), 1);
  EXPECT_EQ(keys.Sample(1), 1);
}

TEST(Keyframes, RefusesBadLines) {
  for (const char* line : {"", "x2", "0 ouut 1", "0 1 out", "0 1@2", "0@.6 1@.5", "1@", "nan"}) {
    EXPECT_THROW(Keyframes::ParseNumbers(line, 0), std::invalid_argument) << line;
  }
}

}  // namespace
}  // namespace grubbin
