/*
 * Turns a styled text into a Pango layout, measures it in ems and paints it with cairo. The
 * constructor sets text, font, attributes and wrap width, then bold, and places the lines last,
 * because placing them stores pointers to the runs of the finished layout. Measuring and painting
 * read those runs, the stored icons and the size, and never shape again. Pango and cairo count y
 * downwards while positions here have y up, so the sign flips wherever the two meet.
 */
#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

namespace grubbin {
namespace {

// Text is shaped at one size, unhinted, and scaled from there, so that no measure depends on the window.
constexpr float kShapingPixels = 64;
// One em is 64 * 1024 = 65536 Pango units, so ToPango(0.5) gives 32768 and ToEms turns that back
// into 0.5.
constexpr float kPangoUnitsPerEm = kShapingPixels * PANGO_SCALE;

// Fixed shares instead of the font's own metrics, so a line that falls back to another face keeps
// its height: 0.97 + 0.25 = 1.22 ems at size 1.
constexpr float kAscent = 0.97f;
constexpr float kDescent = 0.25f;
// An icon is centred on the capital letters around it.
constexpr float kIconHeight = 1.05f;
// Above the baseline: at size 1 an icon reaches from 0.36 - 0.525 = -0.165 to 0.36 + 0.525 =
// 0.885.
constexpr float kIconCentre = 0.36f;
// Left free on both sides of an icon, so its run is 0.08 wider than the icon itself.
constexpr float kIconMargin = 0.04f;

// The freeing function is part of the type, so the deleter holds no state and a null pointer is
// never passed to it.
template <auto Free>
struct Freed {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freed<Free>>;

int ToPango(float ems) { return static_cast<int>(std::lround(ems * kPangoUnitsPerEm)); }
float ToEms(int pangoUnits) { return static_cast<float>(pangoUnits) / kPangoUnitsPerEm; }

// Made on the first call and kept for the life of the program; every layout shares it. Hinting and
// rounding are off because both would fit advances to whole pixels at the shaping size, and those
// errors would be scaled along with the text.
PangoContext* SharedContext() {
  static PangoContext* const kContext = [] {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    return context;
  }();
  return kContext;
}

bool IsCjkLanguage(std::string_view language) {
  return language.starts_with("ja") || language.starts_with("ko") || language.starts_with("zh");
}

// Only the exact tag "zh-tw" gives TC. Other Chinese tags end at SC, and so do languages outside
// CJK, which still need a face for a stray CJK character.
std::string_view CjkRegion(std::string_view language) {
  if (language.starts_with("ja")) return "JP";
  if (language.starts_with("ko")) return "KR";
  return language == "zh-tw" ? "TC" : "SC";
}

constexpr std::string_view kLatinFamily = "Comfortaa";

// Always at the regular weight: a bold label thickens only its Latin runs afterwards.
void SetFont(PangoLayout* layout, const TextLayout::Options& options) {
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  // Pango takes each character from the first family that has it, so the Latin face must come
  // first and the CJK face fills in the rest.
  const std::string families = fmt::format("{},Noto Sans CJK {}", kLatinFamily, CjkRegion(options.language));
  pango_font_description_set_family(font.get(), families.c_str());
  pango_font_description_set_absolute_size(font.get(), kPangoUnitsPerEm);
  pango_layout_set_font_description(layout, font.get());
}

// Used both for the room reserved in the layout and for the icon's final area, so the two agree.
// An aspect of 2 at size 1 gives 2.1 ems; without a callback the icon is square.
float IconWidth(const TextSpan& span, const TextLayout::Options& options) {
  return kIconHeight * span.style.size * (options.iconAspect ? options.iconAspect(span.icon) : 1);
}

// Korean is set with spaces between words and breaks only there, but a line may break between any two syllables by
// default, which splits words.
template <class Add>
void KeepWordsWhole(const std::string& plain, const Add& add) {
  // "ab cd" gives the byte ranges 0 to 2 and 3 to 5; the space lies in neither, so the line can
  // still break there. Spaces in a row give empty ranges, which are skipped. At the last word the
  // end is clamped to the size and the next begin lies past it, which ends the loop.
  for (size_t begin = 0; begin < plain.size();) {
    const size_t end = std::min(plain.find_first_of(" \n", begin), plain.size());
    if (end > begin) add(pango_attr_allow_breaks_new(false), begin, end);
    begin = end + 1;
  }
}

void SetAttributes(PangoLayout* layout, const StyledText& text, const TextLayout::Options& options) {
  const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
  // Indices are in bytes, not characters. The list takes ownership of the attribute, so it must
  // not be freed here.
  const auto add = [&](PangoAttribute* attribute, size_t begin, size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list.get(), attribute);
  };
  const char* language = options.language.empty() ? "en" : options.language.c_str();
  add(pango_attr_language_new(pango_language_from_string(language)), 0, text.plain.size());
  // A ligature would appear all at once while a text is being typed.
  add(pango_attr_font_features_new("liga 0"), 0, text.plain.size());
  if (std::string_view(language).starts_with("ko")) KeepWordsWhole(text.plain, add);
  // Colour is left out on purpose of the attributes: it plays no part in shaping, and Rasterise
  // picks it per span.
  for (const TextSpan& span : text.spans) {
    if (span.icon.empty()) {
      add(pango_attr_size_new_absolute(ToPango(span.style.size)), span.begin, span.end);
    } else {
      // Only the width counts. The height stays 0 because ExtentOf works out line heights itself.
      const PangoRectangle room{0, 0, ToPango(IconWidth(span, options) + 2 * kIconMargin), 0};
      add(pango_attr_shape_new(&room, &room), span.begin, span.end);
    }
  }
  pango_layout_set_attributes(layout, list.get());
}

// The pointers are borrowed: a change to the layout's text, width or attributes makes Pango lay it
// out anew and leaves them dangling.
std::vector<const PangoGlyphItem*> RunsOf(const PangoLayoutLine& line) {
  std::vector<const PangoGlyphItem*> runs;
  for (const GSList* link = line.runs; link; link = link->next)
    runs.push_back(static_cast<PangoGlyphItem*>(link->data));
  return runs;
}

// Asks the font that was really chosen for a run, after any fallback, and not the one requested.
bool IsLatinFace(PangoFont* font) {
  const Owned<PangoFontDescription, pango_font_description_free> face(pango_font_describe(font));
  const char* family = pango_font_description_get_family(face.get());
  return family && kLatinFamily == family;
}

// The rounded Latin face is slender even in bold, and the CJK face's bold beside it looks shouted, so only the runs set
// in the Latin face are made bold. The layout is first made at the regular weight so that the CJK bold face is never
// opened: its file would stay mapped for nothing.
void EmboldenLatinRuns(PangoLayout* layout, std::string_view language) {
  // Works on a copy, which is handed over only after the loop: setting attributes discards the
  // lines that the loop is walking.
  const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_copy(pango_layout_get_attributes(layout)));
  bool changed = false;
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    for (const PangoGlyphItem* run : RunsOf(*static_cast<PangoLayoutLine*>(line->data))) {
      const PangoItem& item = *run->item;
      if (!IsLatinFace(item.analysis.font)) continue;
      std::vector<PangoAttribute*> attributes{pango_attr_weight_new(PANGO_WEIGHT_BOLD)};
      // A face's metrics in a CJK language are measured on CJK sample letters, which would open the CJK bold face.
      if (IsCjkLanguage(language)) attributes.push_back(pango_attr_language_new(pango_language_from_string("en")));
      for (PangoAttribute* attribute : attributes) {
        attribute->start_index = static_cast<guint>(item.offset);
        attribute->end_index = static_cast<guint>(item.offset + item.length);
        // Changing, unlike inserting, replaces an attribute of the same type. In a Japanese label
        // the language "ja" over the whole text is cut open and becomes "en" for just this run.
        pango_attr_list_change(list.get(), attribute);
      }
      changed = true;
    }
  }
  // Bold letters are wider, so lines may now break elsewhere; nothing measured before this call
  // holds after it.
  if (changed) pango_layout_set_attributes(layout, list.get());
}

std::span<PangoGlyphInfo> GlyphsOf(const PangoGlyphItem& run) {
  return {run.glyphs->glyphs, static_cast<size_t>(run.glyphs->num_glyphs)};
}

// How far a line reaches above and below its baseline.
struct LineExtent {
  float above = 0;
  float below = 0;
};

// A line height set at the line's last byte overrides everything else on it: 0.8 gives 0.776 above
// and 0.2 below. Otherwise the tallest run decides. For an empty line the length is 0, and the
// clamp keeps the lookup at its start.
LineExtent ExtentOf(const PangoLayoutLine& line, const StyledText& text) {
  const TextStyle& last = text.SpanAt(line.start_index + std::max(line.length - 1, 0)).style;
  if (last.lineHeight) return {kAscent * *last.lineHeight, kDescent * *last.lineHeight};
  LineExtent extent;
  // A blank line has no runs and would otherwise collapse to no height.
  if (!line.runs) extent = {kAscent * last.size, kDescent * last.size};
  for (const PangoGlyphItem* run : RunsOf(line)) {
    const TextSpan& span = text.SpanAt(run->item->offset);
    const float size = span.style.size;
    const float half = kIconHeight * size / 2;
    // At size 1 an icon needs 0.885 above and 0.165 below, less than letters do, so it does not
    // push the lines apart.
    extent.above = std::max(extent.above, span.icon.empty() ? kAscent * size : kIconCentre + half);
    extent.below = std::max(extent.below, span.icon.empty() ? kDescent * size : half - kIconCentre);
  }
  return extent;
}

float WidthOf(const PangoLayoutLine& line) {
  int width = 0;
  for (const PangoGlyphItem* run : RunsOf(line)) width += pango_glyph_string_get_width(run->glyphs);
  return ToEms(width);
}

void SetSource(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

// Glyphs of one font and size, with the left end of their baseline.
struct PlacedRun {
  const PangoGlyphItem* run = nullptr;
  Vec2 start{0, 0};
};

// Adds the outlines of the glyphs for the bytes from `begin` to `end` to the path.
void TraceGlyphs(cairo_t* cairo, const PlacedRun& placed, size_t begin, size_t end) {
  const PangoItem& item = *placed.run->item;
  const auto offset = static_cast<size_t>(item.offset);
  // The run has no byte in the range, so the copy below is spared.
  if (end <= offset || begin >= offset + item.length) return;
  // Glyphs are blanked in a copy, as the layout's own are needed for later paints. An empty glyph
  // keeps its advance, so the visible ones stay in place.
  const Owned<PangoGlyphString, pango_glyph_string_free> glyphs(pango_glyph_string_copy(placed.run->glyphs));
  for (int i = 0; i < glyphs->num_glyphs; ++i) {
    // A cluster counts by its first byte, so a letter and its combining marks appear together.
    const size_t byte = offset + glyphs->log_clusters[i];
    if (byte < begin || byte >= end) glyphs->glyphs[i].glyph = PANGO_GLYPH_EMPTY;
  }
  cairo_move_to(cairo, placed.start.x * kShapingPixels, -placed.start.y * kShapingPixels);
  pango_cairo_glyph_string_path(cairo, item.analysis.font, glyphs.get());
}

}  // namespace

struct TextLayout::Shaped {
  Owned<PangoLayout, g_object_unref> layout{pango_layout_new(SharedContext())};
  // They point into the layout. Icons are not among them.
  std::vector<PlacedRun> runs;

  const PangoLayoutLine& Line(int index) const { return *pango_layout_get_line_readonly(layout.get(), index); }
};

TextLayout::TextLayout(const StyledText& text, const Options& options)
    : text_(text), shaped_(std::make_unique<Shaped>()) {
  PangoLayout* layout = shaped_->layout.get();
  pango_layout_set_text(layout, text.plain.c_str(), static_cast<int>(text.plain.size()));
  SetFont(layout, options);
  SetAttributes(layout, text, options);
  if (options.wrapWidth > 0) {
    constexpr float kWidestLine = 10000;
    // The cap keeps the conversion within an int: 10000 ems are 655,360,000 units, while 40000
    // would overflow.
    pango_layout_set_width(layout, ToPango(std::min(options.wrapWidth, kWidestLine)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  if (options.bold) EmboldenLatinRuns(layout, options.language);
  // Pango has one line even for an empty text; skipping it keeps the size at zero.
  if (!text.plain.empty()) PlaceLines(options);
}

TextLayout::~TextLayout() = default;

void TextLayout::PlaceLines(const Options& options) {
  // The widest line must be known before any line can be aligned.
  for (int i = 0; i < LineCount(); ++i) size_.x = std::max(size_.x, WidthOf(shaped_->Line(i)));
  float top = 0;
  for (int i = 0; i < LineCount(); ++i) {
    const PangoLayoutLine& line = shaped_->Line(i);
    const LineExtent extent = ExtentOf(line, text_);
    // The pen starts on the baseline. With a widest line of 10 and this one of 6, the spare 4
    // gives a start of 0, 2 or 4 for left, centre or right.
    Vec2 pen((size_.x - WidthOf(line)) * ShareBefore(options.align), top - extent.above);
    for (const PangoGlyphItem* run : RunsOf(line)) {
      const TextSpan& span = text_.SpanAt(run->item->offset);
      if (span.icon.empty()) {
        shaped_->runs.push_back({run, pen});
      } else {
        const Vec2 size(IconWidth(span, options), kIconHeight * span.style.size);
        const Vec2 corner = pen + Vec2(kIconMargin, kIconCentre - size.y / 2);
        // The byte lets the caller compare the icon with a limit on visible text.
        icons_.push_back({span.icon, {corner, corner + size}, span.begin});
      }
      pen.x += ToEms(pango_glyph_string_get_width(run->glyphs));
    }
    // Overwritten by each line, so the last one counts and no spacing is added below it. Two lines
    // at size 1 with spacing 1.5 have the second baseline at -1.83 - 0.97 = -2.8, so the height is
    // 3.05.
    size_.y = extent.below - pen.y;
    top -= (extent.above + extent.below) * options.lineSpacing;
  }
}

int TextLayout::LineCount() const { return pango_layout_get_line_count(shaped_->layout.get()); }

bool TextLayout::BreaksAWord() const {
  int count = 0;
  const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(shaped_->layout.get(), &count);
  for (int i = 1; i < LineCount(); ++i) {
    // Pango's break flags are per character, but a line's start is a byte, hence the conversion. A
    // line that starts where no break is allowed was cut inside a word.
    if (!breaks[g_utf8_strlen(text_.plain.c_str(), shaped_->Line(i).start_index)].is_line_break) return true;
  }
  return false;
}

// Counts occurrences: the same missing character twice gives 2.
int TextLayout::MissingGlyphCount() const {
  const auto isMissing = [](const PangoGlyphInfo& info) {
    return info.glyph != PANGO_GLYPH_EMPTY && (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
  };
  int count = 0;
  for (const PlacedRun& placed : shaped_->runs) {
    count += static_cast<int>(std::ranges::count_if(GlyphsOf(*placed.run), isMissing));
  }
  return count;
}

Rect TextLayout::InkArea(float outline) const {
  // Starts from the block itself, so the area covers it even where ink falls short or there is
  // none.
  Rect area{{0, -size_.y}, {size_.x, 0}};
  for (const PlacedRun& placed : shaped_->runs) {
    PangoRectangle ink;
    pango_glyph_string_extents(placed.run->glyphs, placed.run->item->analysis.font, &ink, nullptr);
    // Ink is measured downwards from the baseline: a y of -0.7 and a height of 0.9 reach from -0.2
    // to 0.7 here.
    area.min = glm::min(area.min, placed.start + Vec2(ToEms(ink.x), -ToEms(ink.y + ink.height)));
    area.max = glm::max(area.max, placed.start + Vec2(ToEms(ink.x + ink.width), -ToEms(ink.y)));
  }
  constexpr float kSoftEdge = 0.06f;
  return {area.min - (outline + kSoftEdge), area.max + (outline + kSoftEdge)};
}

Image TextLayout::Rasterise(const Paint& paint, Rect area, int width, int height) const {
  Image image(width, height);
  image.DrawWithCairo([&](cairo_t* cairo) {
    // Maps the area onto the whole image: 2 ems over 128 pixels give a scale of 128 / (2 * 64) =
    // 1. The translation then puts the area's top-left corner at the image's origin.
    const Vec2 scale = Vec2(width, height) / ((area.max - area.min) * kShapingPixels);
    cairo_scale(cairo, scale.x, scale.y);
    cairo_translate(cairo, -area.min.x * kShapingPixels, area.max.y * kShapingPixels);

    if (paint.outline > 0) {
      // All runs are stroked before any is filled, so no outline covers a neighbouring letter.
      for (const PlacedRun& run : shaped_->runs) TraceGlyphs(cairo, run, 0, paint.visibleBytes);
      SetSource(cairo, paint.outlineColor);
      // A stroke lies half on each side of the path. Twice the thickness leaves the full outline
      // outside, and the fill covers the inner half.
      cairo_set_line_width(cairo, 2 * paint.outline * kShapingPixels);
      cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cairo);
    }
    for (const TextSpan& span : text_.spans) {
      const size_t end = std::min(span.end, paint.visibleBytes);
      // One run may hold several colours, so every run is traced for the span's bytes alone. A
      // span past the visible part has its end before its begin and traces nothing.
      for (const PlacedRun& run : shaped_->runs) TraceGlyphs(cairo, run, span.begin, end);
      SetSource(cairo, span.style.color.value_or(paint.color));
      cairo_fill(cairo);
    }
  });
  return image;
}

}  // namespace grubbin
