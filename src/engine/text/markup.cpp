/*
 * Splits marked-up text into plain UTF-8 and a list of styled spans. The input is made valid
 * first, then the parser walks it from tag to tag: a known tag changes the stacks of open values
 * or adds a character, and anything else is appended in the innermost style. StyledText then
 * translates between characters, bytes and spans.
 */
#include "engine/text/markup.h"

#include <glib.h>

#include "engine/base/strings.h"

namespace grubbin {
namespace {

constexpr std::string_view kIconPlaceholder = "\uFFFC";
constexpr float kLargestPercentage = 2000;

// Bytes of the form 10xxxxxx continue a character. The two bytes C3 A9 of "é" therefore count
// once, for C3.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

std::string ValidUtf8(std::string_view text) {
  // An empty view may hold a null pointer, which GLib doesn't accept.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
  return valid.get();
}

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

// "150%" gives 1.5. "150", "0%" and "2500%" give none, and the tag then stays in the text as it
// was written.
std::optional<float> ParsePercentage(std::string_view text) {
  if (!text.ends_with('%')) return std::nullopt;
  const float value = TryParseFloat(text.substr(0, text.size() - 1)).value_or(0);
  return value > 0 && value <= kLargestPercentage ? std::optional(value / 100) : std::nullopt;
}

// The values of one kind of tag that are still open.
template <class T>
class OpenTags {
 public:
  bool Open(std::optional<T> value) {
    if (value) values_.push_back(*value);
    return value.has_value();
  }
  // True even when nothing is open, so a stray closing tag vanishes from the text.
  bool Close() {
    if (!values_.empty()) values_.pop_back();
    return true;
  }
  std::optional<T> Innermost() const { return values_.empty() ? std::nullopt : std::optional(values_.back()); }

 private:
  std::vector<T> values_;
};

class MarkupParser {
 public:
  StyledText Parse(std::string_view rest) {
    while (!rest.empty()) {
      const size_t close = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(rest.substr(1, close - 1))) {
        rest.remove_prefix(close + 1);
        continue;
      }
      // The search starts at 1 to step over a '<' that began no known tag, so the loop moves on
      // each time. In "< b <br>" the first pass finds no tag in " b <br", appends "< b " and
      // leaves "<br>" for the next pass.
      const std::string_view text = rest.substr(0, rest.find('<', 1));
      Append(text);
      rest.remove_prefix(text.size());
    }
    return std::move(result_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
    if (name == "size") return sizes_.Open(ParsePercentage(value));
    if (name == "color") return colors_.Open(Color::FromHex(value));
    if (name == "line-height") return OpenLineHeight(value);
    if (tag == "/size") return sizes_.Close();
    if (tag == "/color") return colors_.Close();
    if (tag == "/line-height") return lineHeights_.Close();
    if (tag == "br") {
      Append("\n");
      return true;
    }
    if (name == "sprite name" && !value.empty()) {
      Append(kIconPlaceholder, value);
      return true;
    }
    return false;
  }

  // Texts put this tag behind the icon that it is meant to keep in line, and the icon may end the text.
  bool OpenLineHeight(std::string_view value) {
    if (!lineHeights_.Open(ParsePercentage(value))) return false;
    if (!result_.spans.empty() && !result_.spans.back().icon.empty()) {
      // The icon's span was closed with the style before this tag, so it is changed afterwards.
      result_.spans.back().style.lineHeight = lineHeights_.Innermost();
    }
    return true;
  }

  void Append(std::string_view text, std::string_view icon = {}) {
    const TextStyle style{sizes_.Innermost().value_or(1), colors_.Innermost(), lineHeights_.Innermost()};
    std::vector<TextSpan>& spans = result_.spans;
    // Text in an unchanged style extends the last span, while an icon neither joins a span nor is
    // joined.
    const bool continues = !spans.empty() && icon.empty() && spans.back().icon.empty() && spans.back().style == style;
    if (!continues) spans.push_back({result_.plain.size(), 0, style, std::string(icon)});
    result_.plain += text;
    spans.back().end = result_.plain.size();
  }

  StyledText result_;
  OpenTags<float> sizes_;
  OpenTags<Color> colors_;
  OpenTags<float> lineHeights_;
};

}  // namespace

int StyledText::CharacterCount() const { return static_cast<int>(std::ranges::count_if(plain, StartsCharacter)); }

size_t StyledText::ByteOffset(int character) const {
  for (size_t byte = 0; byte < plain.size(); ++byte) {
    // The index counts down at first bytes alone. For index 2 in "aéb" it passes bytes 0 and 1,
    // skips 2 and returns 3. Zero or less gives the start.
    if (StartsCharacter(plain[byte]) && character-- <= 0) return byte;
  }
  return plain.size();
}

const TextSpan& StyledText::SpanAt(size_t byte) const {
  static const TextSpan kPlain;
  if (spans.empty()) return kPlain;
  // Finds the first span that ends after the byte: with ends at 3 and 5, byte 3 belongs to the
  // second. A byte past the end gets the last span.
  const auto span = std::ranges::upper_bound(spans, byte, {}, &TextSpan::end);
  return span == spans.end() ? spans.back() : *span;
}

StyledText ParseMarkup(std::string_view markup) { return MarkupParser().Parse(ValidUtf8(markup)); }

}  // namespace grubbin
