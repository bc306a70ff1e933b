#pragma once

namespace grubbin {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How much of the spare room lies before the text: none, half or all of it.
inline float ShareBefore(TextAlign align) { return static_cast<float>(align) / 2; }
inline float ShareBefore(VerticalAlign align) { return static_cast<float>(align) / 2; }

}  // namespace grubbin
