/*
 * Draws small images as text and checks the largest fully opaque rectangle found in them, and the
 * inner area, in shares of the image, that is left for sampling.
 */
#include "engine/render/opaque_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grubbin {
namespace {

// Rows from the top, as they read: '#' is fully opaque, '+' nearly, '.' clear.
Image ImageOf(const std::vector<std::string>& rows) {
  Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int row = 0; row < image.Height(); ++row) {
    for (int column = 0; column < image.Width(); ++column) {
      // Row 0 of the image is the bottom one, while the text starts at the top, so the last string
      // is read first.
      const char pixel = rows[rows.size() - 1 - row][column];
      image.SetPixel(column, row, {1, 1, 1, pixel == '#' ? 1 : pixel == '+' ? 0.99f : 0});
    }
  }
  return image;
}

TEST(OpaqueCore, TheLargestRectangleOfOpaquePixelsIsFound) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    PixelRect expected;
  };
  // Rectangles are given as lower and upper corner, the upper one exclusive: the L's lower arm,
  // four wide and one high, is (0, 0) to (4, 1).
  const std::vector<Case> cases = {
      {"all opaque", {"###", "###"}, {{0, 0}, {3, 2}}},
      {"nothing opaque", {"+++", "..."}, {}},
      {"the wider arm of an L", {"#...", "#...", "####"}, {{0, 0}, {4, 1}}},
      {"the taller arm of an L", {"#...", "#...", "#...", "###."}, {{0, 0}, {1, 4}}},
      {"a block that no nearly opaque pixel breaks", {"...#", "+###", ".###", "...."}, {{1, 1}, {4, 3}}},
      {"a disc's middle", {"..#..", "#####", "#####", "..#.."}, {{0, 1}, {5, 3}}},
  };
  for (const Case& example : cases) {
    EXPECT_EQ(LargestOpaqueRect(ImageOf(example.rows)), example.expected) << example.what;
  }
}

TEST(OpaqueCore, SamplesKeepAPixelClearOfTheRim) {
  const auto samples = OpaqueSamples(ImageOf({"....", ".###", ".###", ".###", "...."}));
  ASSERT_TRUE(samples);
  // The opaque block spans pixels 1 to 4 both ways. One pixel in from each side leaves 2 to 3,
  // divided by the width of 4 and the height of 5.
  EXPECT_EQ(*samples, (Rect{{2 / 4.0f, 2 / 5.0f}, {3 / 4.0f, 3 / 5.0f}}));
  // Two pixels leave no sample that reads only them.
  EXPECT_FALSE(OpaqueSamples(ImageOf({"##", "##"})));
}

}  // namespace
}  // namespace grubbin
