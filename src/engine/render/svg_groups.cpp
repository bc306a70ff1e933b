/*
 * Parses a picture's XML and collects the ids of the drawable elements right below its root,
 * without rendering anything.
 */
#include "engine/render/svg_groups.h"

#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "engine/resources/resources.h"
#include "engine/resources/xml.h"

namespace grubbin {

std::vector<std::string> TopLevelIds(std::string_view picture) {
  constexpr std::array<std::string_view, 11> kDrawn = {"g",    "use",     "path",     "rect", "circle", "ellipse",
                                                       "line", "polygon", "polyline", "text", "svg"};
  const std::optional<std::string> svg = Resources::ReadFile(fmt::format("Art/{}", picture), ".svg");
  std::vector<std::string> ids;
  try {
    // Joins the path that malformed XML takes, so both are reported below; either way no id has
    // been collected yet.
    if (!svg) throw std::runtime_error("there is no such file");
    for (const XmlElement& element : XmlElement::Parse(*svg).children) {
      const std::string* id = element.attributes.Find("id");
      // Elements without an id, or of a kind not listed such as `defs`, are passed over.
      if (id && Contains(kDrawn, element.name)) ids.push_back(*id);
    }
  } catch (const std::runtime_error& error) {
    ReportProblem("Art/{}.svg: {}", picture, error.what());
  }
  return ids;
}

}  // namespace grubbin
