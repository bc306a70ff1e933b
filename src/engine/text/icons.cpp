/*
 * Finds the sprite for an icon's name in a table that is built at the first lookup. Pictures go in
 * before aliases, so an alias replaces a picture of the same name.
 */
#include "engine/text/icons.h"

#include "engine/base/per_run.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/render/svg_groups.h"
#include "engine/resources/data.h"
#include "engine/resources/resources.h"

namespace grubbin {
namespace {

constexpr std::string_view kArtFolder = "Art/";
constexpr std::string_view kIconFolder = "Art/icons";
constexpr std::string_view kDarkSuffix = "_black";

// From an icon's lower-case name to its sprite's.
using IconTable = std::map<std::string, std::string, std::less<>>;

PerRun<std::optional<IconTable>> iconTable;

void AddPictures(IconTable& table) {
  for (const std::string& path : Resources::List(kIconFolder, ".svg")) {
    const std::string picture = path.substr(kArtFolder.size());
    // An id doesn't replace an entry that is already there, while a file's own name below does, so
    // a file wins over a group of the same name whichever is listed first.
    for (const std::string& id : TopLevelIds(picture)) table.try_emplace(ToLower(id), picture + '#' + id);
    table[ToLower(path.substr(path.rfind('/') + 1))] = picture;
  }
}

void AddAliases(IconTable& table) {
  for (const std::string& path : Resources::List(kIconFolder, ".yaml")) {
    const Data* aliases = Resources::LoadData(path);
    if (!aliases) continue;
    try {
      for (const Data& alias : aliases->Entries()) table[ToLower(alias.Key())] = alias.AsText();
    } catch (const DataError& error) {
      // Entries read before the faulty one stay in the table; the rest of that file is skipped.
      ReportProblemText(error.what());
    }
  }
}

const IconTable& Table() {
  if (!*iconTable) {
    AddPictures(iconTable->emplace());
    AddAliases(**iconTable);
  }
  return **iconTable;
}

}  // namespace

Sprite FindIcon(std::string_view name) {
  const std::string key = ToLower(name);
  if (const auto found = Table().find(key); found != Table().end()) return Sprite(found->second);
  // Tried only after the full name, so a dark variant of its own comes first.
  return key.ends_with(kDarkSuffix) ? FindIcon(name.substr(0, name.size() - kDarkSuffix.size())) : Sprite();
}

}  // namespace grubbin
