#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace grubbin {

struct XmlElement {
  /// The document's root element. Throws when the text is not well formed.
  static XmlElement Parse(std::string_view xml);

  /// The first child of that name, or null.
  const XmlElement* Find(std::string_view childName) const;

  std::string name;
  OrderedMap<std::string> attributes;
  std::string text;
  std::vector<XmlElement> children;
};

}  // namespace grubbin
