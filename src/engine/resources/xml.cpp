/*
 * Parses XML text with pugixml and copies it into a tree of XmlElement values that no longer
 * depends on the parser's document.
 */
#include "engine/resources/xml.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace grubbin {
namespace {

constexpr int kDeepest = 100;

XmlElement Read(const pugi::xml_node& node, int depth) {
  // Bounds the recursion: the root has depth 0, so 101 nested levels pass and the next one throws.
  if (depth > kDeepest) throw std::runtime_error("the elements are nested too deeply");
  XmlElement element{.name = node.name(), .text = node.text().get()};
  // Should an attribute be repeated, its last value stays.
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Read(child, depth + 1));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  return Read(document.document_element(), 0);
}

// The result points into `children`, so changing that list can invalidate it.
const XmlElement* XmlElement::Find(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

}  // namespace grubbin
