#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace grubbin {

struct TextStyle {
  float size = 1;                   // Relative to the label's size.
  std::optional<Color> color;       // None keeps the label's colour.
  std::optional<float> lineHeight;  // Relative to a plain line; none lets a line grow with what is in it.

  bool operator==(const TextStyle&) const = default;
};

/// A stretch of bytes in one style. An icon is a span of its own, over one placeholder character.
struct TextSpan {
  size_t begin = 0;
  size_t end = 0;
  TextStyle style;
  std::string icon;
};

/// A text with its tags taken out. The spans cover all of `plain`, in order, and `plain` is always valid UTF-8.
struct StyledText {
  std::string plain;
  std::vector<TextSpan> spans;

  /// An icon and a line break count as one character each.
  int CharacterCount() const;
  /// Where the character of that index starts, or the end of the text.
  size_t ByteOffset(int character) const;
  const TextSpan& SpanAt(size_t byte) const;
};

/// Knows <size=N%>, <color=#RRGGBB>, <line-height=N%>, their closing tags, <sprite name="x"> and <br>.
/// Anything else between angle brackets is ordinary text.
StyledText ParseMarkup(std::string_view markup);

}  // namespace grubbin
