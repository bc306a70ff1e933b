#include "engine/render/svg_file.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_set>

#include "engine/render/sprite.h"

#include "engine/base/strings.h"

namespace grubbin {
namespace {

template <auto Free>
struct Freed {
  void operator()(auto* object) const { Free(object); }
};

// The drawing is measured in a viewport of this size with one user unit to a pixel. What lies outside it still counts.
constexpr RsvgRectangle kViewport = {0, 0, 1000, 1000};
// A group that is put around the whole drawing, to move it by.
constexpr const char* kCanvasId = "grubbin-canvas";

// Drawings may show parts of other drawings; a longer chain than this is a circle.
constexpr int kDeepestQuote = 4;

void Check(bool succeeded, GError* error) {
  const std::unique_ptr<GError, Freed<g_error_free>> owned(error);
  if (!succeeded) throw std::runtime_error(error ? error->message : "the SVG cannot be drawn");
}

void VisitElements(pugi::xml_node element, const auto& visit) {
  visit(element);
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) VisitElements(child, visit);
  }
}

// Text itself, or a drawing held as an image, which may hold text of its own.
bool ShowsText(pugi::xml_node element) {
  const std::string_view name = element.name();
  if (name == "text") return true;
  if (name != "image") return false;
  return std::ranges::any_of(element.attributes(), [](pugi::xml_attribute attribute) {
    return std::string_view(attribute.name()).ends_with("href") &&
           std::string_view(attribute.value()).starts_with("data:image/svg");
  });
}

bool IsStyleSheet(pugi::xml_node element) { return std::string_view(element.name()) == "style"; }

void AddUrls(std::string_view text, std::vector<std::string>& ids) {
  constexpr std::string_view kUrl = "url(#";
  for (auto at = text.find(kUrl); at != std::string_view::npos; at = text.find(kUrl, at)) {
    at += kUrl.size();
    ids.emplace_back(text.substr(at, text.find(')', at) - at));
  }
}

// The ids named by href="#id" or url(#id) in an element's own attributes, and in the rules of a style sheet.
void AddReferencesOf(pugi::xml_node element, std::vector<std::string>& ids) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
      ids.emplace_back(value.substr(1));
    }
    AddUrls(value, ids);
  }
  if (!IsStyleSheet(element)) return;
  for (const pugi::xml_node rules : element.children()) {
    if (rules.type() == pugi::node_pcdata || rules.type() == pugi::node_cdata) AddUrls(rules.value(), ids);
  }
}

// The same in an element and its descendants.
std::vector<std::string> ReferencesIn(pugi::xml_node root) {
  std::vector<std::string> ids;
  VisitElements(root, [&](pugi::xml_node element) { AddReferencesOf(element, ids); });
  return ids;
}

// Puts `prefix` before every id in an element and its descendants, and before every reference to one.
void PrefixIds(pugi::xml_node root, const std::string& prefix) {
  VisitElements(root, [&](pugi::xml_node element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      std::string value = ReplaceAll(attribute.value(), "url(#", "url(#" + prefix);
      if (name == "id") value.insert(0, prefix);
      if (name.ends_with("href") && value.starts_with('#')) value.insert(1, prefix);
      attribute = value.c_str();
    }
  });
}

std::vector<float> NumbersIn(pugi::xml_attribute attribute) {
  std::vector<float> numbers;
  const std::string_view text = attribute.value();
  for (auto at = text.find_first_not_of(" ,"); at != std::string_view::npos; at = text.find_first_not_of(" ,", at)) {
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
    if (error != std::errc() || !std::isfinite(numbers.back())) {
      throw std::runtime_error(fmt::format("{}=\"{}\" is not a list of numbers", attribute.name(), text));
    }
    at = end - text.data();
  }
  return numbers;
}

Rect ToUnits(float x, float y, float width, float height) {
  return {Vec2(x, -y - height) / kArtPixelsPerUnit, Vec2(x + width, -y) / kArtPixelsPerUnit};
}

std::optional<Rect> ReadFrame(pugi::xml_attribute attribute) {
  if (!attribute) return std::nullopt;
  const std::vector<float> box = NumbersIn(attribute);
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
    throw std::runtime_error(fmt::format("{} must be \"x y width height\"", attribute.name()));
  }
  return ToUnits(box[0], box[1], box[2], box[3]);
}

void ReadBorder(pugi::xml_attribute attribute, SvgFile::Hints& hints) {
  if (!attribute) return;
  std::vector<float> sides = NumbersIn(attribute);
  if (sides.size() == 1) sides.assign(4, float{sides[0]});
  if (sides.size() != 4) throw std::runtime_error("data-border must be one number or \"left top right bottom\"");
  hints.borderMin = Vec2(sides[0], sides[3]) / kArtPixelsPerUnit;
  hints.borderMax = Vec2(sides[2], sides[1]) / kArtPixelsPerUnit;
}

float ReadDensity(pugi::xml_attribute attribute) {
  if (!attribute) return 1;
  const std::vector<float> numbers = NumbersIn(attribute);
  if (numbers.size() != 1 || numbers[0] <= 0) throw std::runtime_error("data-density must be a number above 0");
  return numbers[0];
}

// librsvg's name for an element; null is the whole drawing.
class Fragment {
 public:
  explicit Fragment(const std::string& id) : text_('#' + id) {}
  const char* Get() const { return text_.size() > 1 ? text_.c_str() : nullptr; }

 private:
  std::string text_;
};

using Handle = std::unique_ptr<RsvgHandle, Freed<g_object_unref>>;

}  // namespace

struct SvgFile::Document {
  pugi::xml_document xml;
  std::unordered_map<std::string, pugi::xml_node> elements;
  /// Their rules apply to the whole drawing.
  std::vector<pugi::xml_node> styleSheets;
  std::optional<Rect> viewBox;
  /// A parsed form for each thread, which only that thread touches. A handle is moved by a stylesheet for each
  /// rasterisation, so two threads could never share one.
  std::array<Handle, 2> handles;

  void Load(const std::filesystem::path& file, const Document* palette, int depth) {
    if (const pugi::xml_parse_result result = xml.load_file(file.c_str()); !result) {
      throw std::runtime_error(
          fmt::format("{} at byte {} of {}", result.description(), result.offset, file.filename().string()));
    }
    pugi::xml_node root = xml.document_element();
    if (std::string_view(root.name()) != "svg") throw std::runtime_error("the root element is not <svg>");
    if (depth > kDeepestQuote) throw std::runtime_error("drawings refer to each other in a circle");
    NormaliseRoot();
    const pugi::xml_node definitions = root.prepend_child("defs");
    QuoteOtherFiles(definitions, file.parent_path(), palette, depth);
    Index(root);
    Borrow(root, definitions, palette);
  }

  // Makes every href="other.svg#id" a reference into a copy of that file, whose ids are kept apart from this one's.
  void QuoteOtherFiles(pugi::xml_node definitions, const std::filesystem::path& folder, const Document* palette,
                       int depth) {
    std::map<std::string, std::vector<pugi::xml_node>> usesByFile;
    VisitElements(xml.document_element(), [&](pugi::xml_node element) {
      const std::string_view href = element.attribute("href").value();
      if (href.find(".svg#") != href.npos) usesByFile[std::string(href.substr(0, href.find('#')))].push_back(element);
    });

    int count = 0;
    for (const auto& [path, uses] : usesByFile) {
      Document other;
      other.Load(folder / path, palette, depth + 1);
      const std::string prefix = fmt::format("quote{}-", ++count);
      pugi::xml_node copy = definitions.append_copy(other.xml.document_element());
      copy.set_name("g");
      copy.remove_attribute("xmlns");
      PrefixIds(copy, prefix);
      for (pugi::xml_node use : uses) {
        use.attribute("href") = fmt::format("#{}{}", prefix, use.attribute("href").value() + path.size() + 1).c_str();
        // What is used inherits from the <use>, and so would lose the style of its own file's root.
        for (const pugi::xml_attribute style : copy.attributes()) {
          if (!use.attribute(style.name())) use.append_copy(style);
        }
      }
    }
  }

  void Index(pugi::xml_node root) {
    VisitElements(root, [this](pugi::xml_node element) {
      if (const pugi::xml_attribute id = element.attribute("id")) elements.emplace(id.value(), element);
      if (IsStyleSheet(element)) styleSheets.push_back(element);
    });
  }

  // Only what is used is copied, because parsing the whole palette would cost more than most pictures.
  void Borrow(pugi::xml_node user, pugi::xml_node definitions, const Document* palette) {
    for (const std::string& id : ReferencesIn(user)) {
      if (elements.contains(id)) continue;
      if (!palette || !palette->elements.contains(id)) {
        throw std::runtime_error(fmt::format("#{} is defined neither in the file nor in the palette", id));
      }
      const pugi::xml_node copy = definitions.append_copy(palette->elements.at(id));
      Index(copy);
      Borrow(copy, definitions, palette);
    }
  }

  // Without a size or a viewBox, the coordinates of the drawing are those of the viewport.
  void NormaliseRoot() {
    pugi::xml_node root = xml.document_element();
    viewBox = ReadFrame(root.attribute("viewBox"));
    for (const char* name : {"viewBox", "width", "height"}) root.remove_attribute(name);
    for (const auto& [name, value] : {std::pair{"xmlns", "http://www.w3.org/2000/svg"},
                                      {"stroke-linejoin", "round"},
                                      {"stroke-linecap", "round"}}) {
      if (!root.attribute(name)) root.append_attribute(name) = value;
    }
  }

  void WrapInCanvas() {
    pugi::xml_node root = xml.document_element();
    pugi::xml_node canvas = root.prepend_child("g");
    canvas.append_attribute("id") = kCanvasId;
    while (const pugi::xml_node child = canvas.next_sibling()) canvas.append_move(child);
  }

  // Whether an element, or anything that it refers to, holds text. What an ancestor names, such as a fill, it may
  // inherit, and what a style sheet of the file names may be given to it.
  bool HoldsText(pugi::xml_node root, std::unordered_set<std::string>& seen) const {
    bool text = false;
    VisitElements(root, [&](pugi::xml_node element) { text = text || ShowsText(element); });
    if (text) return true;
    std::vector<std::string> ids = ReferencesIn(root);
    for (pugi::xml_node above = root.parent(); above.type() == pugi::node_element; above = above.parent())
      AddReferencesOf(above, ids);
    for (const pugi::xml_node sheet : styleSheets) AddReferencesOf(sheet, ids);
    for (const std::string& id : ids) {
      const auto found = elements.find(id);
      if (found != elements.end() && seen.insert(id).second && HoldsText(found->second, seen)) return true;
    }
    return false;
  }

  // Runs `draw` with the thread's handle, moved into the viewport. librsvg cuts whatever has an opacity, a mask or a
  // filter to the viewport, and half of a drawing lies at negative coordinates; Cairo's transform would move the
  // viewport with the drawing.
  template <class Draw>
  auto WithHandleMovedBy(Thread thread, Vec2 scale, Vec2 shift, const Draw& draw) {
    RsvgHandle* handle = HandleOf(thread);
    const std::string style =
        fmt::format("#{} {{transform: matrix({}, 0, 0, {}, {}, {})}}", kCanvasId, scale.x, scale.y, shift.x, shift.y);
    GError* error = nullptr;
    const bool styled =
        rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(style.data()), style.size(), &error);
    Check(styled, error);
    return draw(handle);
  }

  RsvgHandle* HandleOf(Thread thread) {
    Handle& handle = handles[static_cast<std::size_t>(thread)];
    if (!handle) {
      std::ostringstream stream;
      xml.save(stream, "", pugi::format_raw);
      const std::string text = std::move(stream).str();
      GError* error = nullptr;
      handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
      Check(handle != nullptr, error);
    }
    return handle.get();
  }
};

SvgFile::SvgFile(const std::filesystem::path& file, const SvgFile* palette) : document_(std::make_unique<Document>()) {
  document_->Load(file, palette ? palette->document_.get() : nullptr, 0);
  document_->WrapInCanvas();
}

SvgFile::~SvgFile() = default;

SvgFile::Hints SvgFile::HintsOf(const std::string& id) const {
  pugi::xml_node element = document_->xml.document_element();
  Hints hints;
  if (id.empty()) {
    hints.frame = document_->viewBox;
  } else {
    const auto found = document_->elements.find(id);
    if (found == document_->elements.end()) throw std::runtime_error(fmt::format("no element has the id \"{}\"", id));
    element = found->second;
    hints.frame = ReadFrame(element.attribute("data-frame"));
  }
  ReadBorder(element.attribute("data-border"), hints);
  hints.density = ReadDensity(element.attribute("data-density"));
  hints.turns = element.attribute("data-turns").as_bool();
  std::unordered_set<std::string> seen;
  hints.text = document_->HoldsText(element, seen);
  return hints;
}

std::optional<Rect> SvgFile::InkOf(const std::string& id) const {
  RsvgRectangle ink{};
  document_->WithHandleMovedBy(Thread::Main, Vec2(1), Vec2(0), [&](RsvgHandle* handle) {
    GError* error = nullptr;
    const bool measured =
        rsvg_handle_get_geometry_for_layer(handle, Fragment(id).Get(), &kViewport, &ink, nullptr, &error);
    Check(measured, error);
  });
  if (ink.width <= 0 || ink.height <= 0) return std::nullopt;
  return ToUnits(ink.x, ink.y, ink.width, ink.height);
}

Image SvgFile::Rasterise(const std::string& id, Rect area, int width, int height, Thread thread) const {
  const Vec2 pixelsPerUnit = Vec2(width, height) / area.Size();
  const RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  Image image(width, height);
  document_->WithHandleMovedBy(thread, pixelsPerUnit / kArtPixelsPerUnit, Vec2(-area.min.x, area.max.y) * pixelsPerUnit,
                               [&](RsvgHandle* handle) {
                                 image.DrawWithCairo([&](cairo_t* cairo) {
                                   GError* error = nullptr;
                                   const bool drawn =
                                       rsvg_handle_render_layer(handle, cairo, Fragment(id).Get(), &viewport, &error);
                                   Check(drawn, error);
                                 });
                               });
  return image;
}

void SvgFile::Rest(Thread thread) const { document_->handles[static_cast<std::size_t>(thread)].reset(); }

}  // namespace grubbin
