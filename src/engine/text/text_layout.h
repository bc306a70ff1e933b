#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/text/markup.h"
#include "engine/text/text_align.h"

namespace grubbin {

/// A styled text broken into lines and shaped. Lengths are in ems, the label's size; the block of lines has its
/// top-left corner at (0, 0), with y up. Lines are equally high in every script, so a layout holds in all languages.
class TextLayout {
 public:
  struct Options {
    TextAlign align = TextAlign::Center;
    /// 0 never wraps.
    float wrapWidth = 0;
    float lineSpacing = 1;
    bool bold = true;
    /// A language tag, which chooses the forms of CJK characters.
    std::string language;
    /// Width over height of the named icon.
    std::function<float(const std::string&)> iconAspect;
  };

  struct Icon {
    std::string name;
    Rect area;
    size_t byte = 0;
  };

  struct Paint {
    Color color{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Only characters that start before this byte are painted.
    size_t visibleBytes = 0;

    bool operator==(const Paint&) const = default;
  };

  TextLayout(const StyledText& text, const Options& options);
  ~TextLayout();

  Vec2 Size() const { return size_; }
  int LineCount() const;
  /// Whether a line had to end inside a word that was too long for it.
  bool BreaksAWord() const;
  /// Characters that no installed font has.
  int MissingGlyphCount() const;
  /// Icons only take up room here; the caller draws them.
  const std::vector<Icon>& Icons() const { return icons_; }

  /// What the letters can touch, with an outline of that thickness.
  Rect InkArea(float outline) const;
  Image Rasterise(const Paint& paint, Rect area, int width, int height) const;

 private:
  struct Shaped;

  void PlaceLines(const Options& options);

  StyledText text_;
  std::unique_ptr<Shaped> shaped_;
  std::vector<Icon> icons_;
  Vec2 size_{0, 0};
};

}  // namespace grubbin
