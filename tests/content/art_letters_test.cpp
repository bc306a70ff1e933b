#include <filesystem>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "engine/host/build_info.h"

namespace grubbin {
namespace {

/// The languages whose letters only a CJK face has, by the codes that name their parts of a picture.
constexpr std::array<std::string_view, 4> kCjkLanguages{"jp", "kr", "ch_simp", "ch_trad"};

std::string_view FontFamilyOf(pugi::xml_node node) {
  for (; node; node = node.parent()) {
    if (const pugi::xml_attribute family = node.attribute("font-family")) return family.value();
  }
  return "";
}

std::string_view PartOf(pugi::xml_node node) {
  for (; node; node = node.parent()) {
    if (const pugi::xml_attribute id = node.attribute("id")) return id.value();
  }
  return "";
}

bool IsForACjkLanguage(pugi::xml_node node) {
  for (; node; node = node.parent()) {
    const std::string_view id = node.attribute("id").value();
    const auto isSuffix = [&](std::string_view code) { return id.ends_with(fmt::format(".{}", code)); };
    if (std::ranges::any_of(kCjkLanguages, isSuffix)) return true;
  }
  return false;
}

// Drawing a letter in a CJK face opens the font file, several MiB of it, and the font stays open for the rest of the
// run. So a picture that every language may show has such letters as outlines; only a part made for one of those
// languages, whose id ends in its code, is set in that face.
TEST(ArtLetters, NeedACjkFaceOnlyInThePartsForThoseLanguages) {
  std::vector<std::string> needing;
  const std::filesystem::path art = BuildInfo::SourceFolder() / "content" / "Art";
  for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(art)) {
    if (entry.path().extension() != ".svg") continue;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
    for (const pugi::xpath_node& found : document.select_nodes("//text")) {
      const pugi::xml_node text = found.node();
      if (FontFamilyOf(text).find("CJK") == std::string_view::npos || IsForACjkLanguage(text)) continue;
      needing.push_back(fmt::format("{}#{}", std::filesystem::relative(entry.path(), art).string(), PartOf(text)));
    }
  }
  EXPECT_THAT(needing, testing::IsEmpty());
}

}  // namespace
}  // namespace grubbin
