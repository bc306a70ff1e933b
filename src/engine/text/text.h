#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/text/text_align.h"

namespace grubbin {

/// A label that stands in the world like a sprite. Just assign its fields, every frame if that is simplest: it is laid
/// out and rasterised again only when one has really changed. Every measure is in the node's own units and is right
/// at once, also while the label is inactive and with no window; Bounds() gives it in the world.
///
/// The text may hold <size=N%>, <color=#RRGGBB>, <line-height=N%>, <sprite name="x"> and <br>, closed or not.
/// `color` is that of letters without a <color>; its alpha fades everything, icons and outline too.
class Text : public Renderer {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  Text();
  ~Text() override;

  void Describe(Fields& fields) override;

  /// Chooses the Japanese, Korean or Chinese forms of the characters that those scripts share, for all labels.
  /// It takes the text table's codes ("jp", "kr", "ch_simp", "ch_trad"); any other code needs no special forms.
  static void SetLanguage(std::string_view code);

  /// The size of the whole text as it is laid out, after wrapping and shrinking; zero for an empty one.
  Vec2 PreferredSize() const;
  /// The size that another text would have in this label.
  Vec2 PreferredSize(std::string_view otherText) const;
  /// Tags do not count; an icon and a line break count as one.
  int CharacterCount() const;
  int LineCount() const;

  /// For checks of the content: the text does not fit `box` even at its smallest, or a word had to be cut.
  bool Overflows() const;
  /// Characters that no installed font has.
  int MissingGlyphCount() const;
  /// Drawing one of these is a reported problem.
  std::vector<std::string> MissingIcons() const;

  Rect LocalBounds() const override;
  void Emit(QuadSink& sink) const override;
  Color Tint() const override { return kWhite.WithAlpha(color.a); }

  std::string text;
  /// The font's size in units; a line is 1.22 times as high.
  float size = 0.4f;
  bool bold = true;
  float lineSpacing = 1;
  /// These line the text up and are its pivot too: Left and Top put its top-left corner on the node.
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;

  /// The room that the text has; a width or height of 0 sets no limit.
  Vec2 box{0, 0};
  /// Breaks lines at the width of `box`.
  bool wrap = true;
  /// A text that does not fit `box` shrinks down to this share of `size`; 1 never shrinks.
  float minScale = 0.5f;

  /// Thickness as a share of `size`; 0.1 suits numbers over the world.
  float outline = 0;
  Color outlineColor{0.169f, 0.102f, 0.090f, 1};

  /// For typing a text out. Hidden characters keep their room.
  int maxVisibleCharacters = kAllCharacters;

 private:
  struct Block;
  struct Raster;

  const Block& CurrentBlock() const;

  mutable std::unique_ptr<Block> block_;
  mutable std::unique_ptr<Raster> raster_;
};

}  // namespace grubbin
