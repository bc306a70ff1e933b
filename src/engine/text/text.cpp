/*
 * Lays out a label, paints its letters into a picture and hands that and the icons to the sink.
 * CurrentBlock keeps the layout for as long as the text and its Format stay the same, and the
 * measuring methods and Emit all start from it. Emit also keeps the raster until the paint, the
 * density or a need for more pixels calls for another. Layouts are measured in ems, so block.em
 * turns their lengths into units.
 */
#include "engine/text/text.h"

#include "engine/base/per_run.h"
#include "engine/base/problems.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/text/text_layout.h"

namespace grubbin {
namespace {

constexpr float kSmallestSize = 0.001f;
constexpr float kFitTolerance = 0.001f;
constexpr int kShrinkSteps = 6;
constexpr float kLargestTextureSide = 4096;

PerRun<std::string> languageTag;

// All that a layout depends on beside the text.
struct Format {
  float size = 0;
  bool bold = false;
  float lineSpacing = 0;
  TextAlign align = TextAlign::Center;
  Vec2 box{0, 0};
  bool wrap = false;
  float minScale = 0;
  std::string language;

  bool operator==(const Format&) const = default;
};

// A setting that affects the layout has to be listed here, or changing it would leave the old
// block in use. The lower limit on the size keeps LayOut from dividing by zero.
Format FormatOf(const Text& label) {
  return {std::max(label.size, kSmallestSize),
          label.bold,
          label.lineSpacing,
          label.align,
          label.box,
          label.wrap,
          std::clamp(label.minScale, kSmallestSize, 1.0f),
          *languageTag};
}

float IconAspect(const std::string& name) {
  const Vec2 size = FindIcon(name).Size();
  return size.y > 0 ? size.x / size.y : 1;
}

// A label on an enlarged node needs more pixels. Whole steps keep one that wobbles from being rasterised every frame.
float Magnification(const Affine& toWorld) {
  // A scale of 1.2 stays at 1, 1.3 goes to 2, and 10 stops at 4.
  constexpr float kSlack = 0.25f;
  constexpr float kLargest = 4;
  return std::clamp(std::ceil(std::max(Length(toWorld.x), Length(toWorld.y)) - kSlack), 1.0f, kLargest);
}

}  // namespace

// A text laid out at the largest size that fits its box.
struct Text::Block {
  Block(std::string_view text, Format wanted) : source(text), format(std::move(wanted)), styled(ParseMarkup(text)) {
    LayOut(format.size);
    if (!Fits() && format.minScale < 1) Shrink();
    // Matches layout->Icons() index by index, which Emit relies on; an unknown icon keeps its
    // place as an empty sprite.
    for (const TextLayout::Icon& icon : layout->Icons()) icons.push_back(FindIcon(icon.name));
  }

  void LayOut(float fontSize) {
    em = fontSize;
    // The wrap width is in ems: a box 10 wide at an em of 2 wraps at 5. Lines may therefore break
    // differently at another size, and every size that is tried needs a new layout.
    layout.emplace(styled, TextLayout::Options{.align = format.align,
                                               .wrapWidth = format.wrap ? format.box.x / em : 0,
                                               .lineSpacing = format.lineSpacing,
                                               .bold = format.bold,
                                               .language = format.language,
                                               .iconAspect = IconAspect});
  }

  // Halves the range between a size that fits and one that doesn't. From size 1 and minScale 0.5
  // it tries 0.75 first, and six steps leave a gap of about 0.008. The smallest size is taken as
  // fitting without a test, so a text too long even for that ends there and Overflows tells.
  void Shrink() {
    float fitting = format.size * format.minScale;
    float tooLarge = format.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
      LayOut((fitting + tooLarge) / 2);
      (Fits() ? fitting : tooLarge) = em;
    }
    // The last size tried may have been too large.
    if (em != fitting) LayOut(fitting);
  }

  bool Fits() const {
    // A limit of zero or less means no limit in that direction. The tolerance absorbs rounding.
    const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + kFitTolerance; };
    return within(Size().x, format.box.x) && within(Size().y, format.box.y) && !layout->BreaksAWord();
  }

  Vec2 Size() const { return layout->Size() * em; }

  std::string source;
  Format format;
  StyledText styled;
  // The font's size in units.
  float em = 0;
  std::optional<TextLayout> layout;
  std::vector<Sprite> icons;
};

// The letters of a block as a picture.
struct Text::Raster {
  Raster(const TextLayout& layout, const TextLayout::Paint& wantedPaint, float wantedPixelsPerEm, float sinkDensity)
      : paint(wantedPaint), pixelsPerEm(wantedPixelsPerEm), density(sinkDensity), area(layout.InkArea(paint.outline)) {
    // At least one pixel, and no more than the largest side, beyond which the picture is stretched
    // over its area. pixelsPerEm keeps the wanted value even then, so Serves accepts the picture
    // and it isn't painted again at the next frame.
    const Vec2i pixels(glm::clamp(glm::ceil(area.Size() * pixelsPerEm), 1.0f, kLargestTextureSide));
    sprite = Sprite(Texture(layout.Rasterise(paint, area, pixels.x, pixels.y)));
  }

  // A larger node keeps the finer picture once it shrinks back, as a pulse does, so that it is not made anew at every
  // pulse. Another screen is another matter: there a picture made for a larger one shows softer, thicker outlines.
  bool Serves(const TextLayout::Paint& wantedPaint, float wantedPixelsPerEm, float sinkDensity) const {
    return paint == wantedPaint && pixelsPerEm >= wantedPixelsPerEm && density == sinkDensity;
  }

  // Must stay declared before `area`, whose initialiser reads its outline.
  TextLayout::Paint paint;
  float pixelsPerEm;
  /// The sink's, which follows the screen.
  float density;
  Rect area;
  Sprite sprite;
};

// Defined here, where Block and Raster are complete, as the pointers that own them need.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("text", text);
  fields("size", size);
  fields("bold", bold);
  fields("lineSpacing", lineSpacing);
  fields("align", align);
  fields("verticalAlign", verticalAlign);
  fields("box", box);
  fields("wrap", wrap);
  fields("minScale", minScale);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
  fields("maxVisibleCharacters", maxVisibleCharacters);
}

// Applies to every label: the tag is part of Format, so each lays itself out again at its next
// use. A code that isn't in the table clears the tag.
void Text::SetLanguage(std::string_view code) {
  static const std::map<std::string_view, std::string_view> kTags = {
      {"jp", "ja"}, {"kr", "ko"}, {"ch_simp", "zh-cn"}, {"ch_trad", "zh-tw"}};
  const auto found = kTags.find(code);
  *languageTag = found == kTags.end() ? "" : found->second;
}

const Text::Block& Text::CurrentBlock() const {
  if (Format format = FormatOf(*this); !block_ || block_->source != text || block_->format != format) {
    block_ = std::make_unique<Block>(text, std::move(format));
    // The picture shows the old block, and Serves doesn't compare texts.
    raster_.reset();
  }
  return *block_;
}

Vec2 Text::PreferredSize() const { return CurrentBlock().Size(); }

Vec2 Text::PreferredSize(std::string_view otherText) const {
  // Another text is measured in a block of its own, which leaves the label's layout and picture
  // alone.
  return otherText == text ? PreferredSize() : Block(otherText, FormatOf(*this)).Size();
}

int Text::CharacterCount() const { return CurrentBlock().styled.CharacterCount(); }

int Text::LineCount() const { return CurrentBlock().layout->LineCount(); }

bool Text::Overflows() const { return !CurrentBlock().Fits(); }

int Text::MissingGlyphCount() const { return CurrentBlock().layout->MissingGlyphCount(); }

std::vector<std::string> Text::MissingIcons() const {
  std::vector<std::string> names;
  for (const TextLayout::Icon& icon : CurrentBlock().layout->Icons()) {
    if (!FindIcon(icon.name)) names.push_back(icon.name);
  }
  return names;
}

Rect Text::LocalBounds() const {
  const Vec2 extent = PreferredSize();
  // The vertical share is taken from 1 because y points up. With both shares at 0.5, a text of 4
  // by 2 runs from (-2, -1) to (2, 1).
  const Vec2 corner = -extent * Vec2(ShareBefore(align), 1 - ShareBefore(verticalAlign));
  return {corner, corner + extent};
}

void Text::Emit(QuadSink& sink) const {
  const Block& block = CurrentBlock();
  // The layout covers the whole text, so letters that appear one by one don't shift those already
  // shown.
  const size_t visibleBytes = block.styled.ByteOffset(maxVisibleCharacters);
  if (visibleBytes == 0) return;

  const Affine& nodeToWorld = GetNode().WorldTransform();
  // Painted opaque, so that a label that fades keeps its picture.
  const TextLayout::Paint paint{color.WithAlpha(1), outline, outlineColor, visibleBytes};
  // At a density of 100, a magnification of 2 and an em of 0.5, this is 100 pixels per em.
  const float pixelsPerEm = sink.Density() * Magnification(nodeToWorld) * block.em;
  if (!raster_ || !raster_->Serves(paint, pixelsPerEm, sink.Density())) {
    raster_ = std::make_unique<Raster>(*block.layout, paint, pixelsPerEm, sink.Density());
  }

  const Rect bounds = LocalBounds();
  // Layout coordinates start at the top left corner of the bounds, for the letters and the icons
  // alike.
  const Affine toWorld = nodeToWorld * Affine::From({bounds.min.x, bounds.max.y}, 0, Vec2(block.em));
  sink.AddPart(raster_->sprite, raster_->sprite.Bounds(), raster_->area, toWorld, kWhite);
  for (size_t i = 0; i < block.icons.size(); ++i) {
    const TextLayout::Icon& icon = block.layout->Icons()[i];
    // Comes before the test for visibility, so a missing icon is reported even while it is still
    // hidden.
    if (!block.icons[i]) {
      ReportProblem("{}: there is no icon '{}'", GetNode().Path(), icon.name);
    } else if (icon.byte < visibleBytes) {
      sink.AddPart(block.icons[i], block.icons[i].Bounds(), icon.area, toWorld, kWhite);
    }
  }
}

}  // namespace grubbin
