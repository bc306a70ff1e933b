/*
 * Reads chambers from their data files and keeps each result for the run. `Load` looks in the
 * cache first and reads a file only for a new id; the constructor takes the settings itself and
 * leaves the cells to `ReadChamberLayout`. A `DataError` from either ends in `ReadChamber`, which
 * reports it and gives null.
 */
#include "world/chamber.h"

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "world/chamber_layout.h"

namespace grubbin {
namespace {

constexpr std::string_view kFolder = "Chambers/";

PerRun<std::map<std::string, std::shared_ptr<const Chamber>>> loadedChambers;

template <class T>
void ReadIfGiven(const Data& file, std::string_view key, T& field) {
  // An absent key leaves the field at its default.
  if (const Data* value = file.Find(key)) LoadField(field, *value);
}

std::shared_ptr<const Chamber> ReadChamber(const std::string& id) {
  const Data* file = Resources::LoadData(std::string(kFolder) + id);
  try {
    return file ? std::make_shared<Chamber>(id, *file) : nullptr;
  } catch (const DataError& error) {
    ReportProblemText(error.what());
    return nullptr;
  }
}

}  // namespace

Chamber::Chamber(std::string_view id, const Data& file) : myChamberLow_(ToLower(id)) {
  // The last three keys are read by `ReadChamberLayout`.
  file.AllowOnly({"region", "placeTextInfo", "explorationMusic", "battleMusic", "backgrounds",
                  "cutsceneWithHiddenPoops", "legend", "grid", "objects"});
  ReadIfGiven(file, "region", region_);
  ReadIfGiven(file, "placeTextInfo", myChamberLow_.placeTextInfo);
  ReadIfGiven(file, "explorationMusic", myChamberLow_.explorationMusic);
  ReadIfGiven(file, "battleMusic", myChamberLow_.battleMusic);
  ReadIfGiven(file, "backgrounds", myChamberLow_.backgroundLowList);
  ReadIfGiven(file, "cutsceneWithHiddenPoops", myChamberLow_.cutsceneWithHiddenPoops);
  myChamberLow_.tilesLowList = ReadChamberLayout(file);
}

std::shared_ptr<const Chamber> Chamber::Load(std::string_view id) {
  // Ids differing only in case share one entry. A null result stays in the map too, so a faulty
  // file is read and reported once.
  const auto [entry, isNew] = loadedChambers->try_emplace(ToLower(id));
  if (isNew) entry->second = ReadChamber(entry->first);
  return entry->second;
}

std::vector<std::string> Chamber::AllIds() {
  std::vector<std::string> ids;
  for (const std::string& path : Resources::List("Chambers", ".yaml")) {
    const std::string id = path.substr(kFolder.size());
    // An id that still has a slash after the cut, such as "Legends/common", lies in a subfolder
    // and is no chamber.
    if (!Contains(id, '/')) ids.push_back(id);
  }
  return ids;
}

}  // namespace grubbin
