/*
 * Loads rigs through a cache that lasts for the run, and finds their bones and animations by name.
 * Load hands out shared, constant rigs, so skeletons of one figure use the same object.
 */
#include "engine/skeleton/rig.h"

#include "engine/base/per_run.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/rig_reader.h"

namespace grubbin {
namespace {

constexpr std::string_view kArtFolder = "Art/";

PerRun<std::unordered_map<std::string, std::shared_ptr<const Rig>>> loadedRigs;

}  // namespace

std::shared_ptr<const Rig> Rig::Load(std::string_view name) {
  // The entry is made before the file is looked for, so a missing rig stays null and is reported
  // once. Names that differ only in case share an entry.
  const auto [entry, isNew] = loadedRigs->try_emplace(ToLower(name));
  if (!isNew) return entry->second;
  if (const Data* file = Resources::LoadData(fmt::format("{}{}", kArtFolder, name))) {
    entry->second = std::make_shared<const Rig>(ReadRig(name, *file));
  } else {
    ReportProblem("There is no rig '{}'", name);
  }
  return entry->second;
}

bool Rig::Exists(std::string_view name) {
  const std::string path = fmt::format("{}{}", kArtFolder, name);
  // Both files are needed: the rig and its drawing.
  return Resources::FindFile(path, ".yaml") && Resources::FindFile(path, ".svg");
}

std::vector<std::string> Rig::AllNames() {
  std::vector<std::string> names;
  for (const std::string& path : Resources::List(kArtFolder, ".yaml")) {
    std::string name = path.substr(kArtFolder.size());
    // The files there are tables of aliases.
    if (Exists(name) && !name.starts_with("icons/")) names.push_back(std::move(name));
  }
  return names;
}

std::optional<int> Rig::FindBone(std::string_view boneName) const {
  // The index is what channels and child bones store, so bones must keep their order.
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  return found == bones.end() ? std::nullopt : std::optional(static_cast<int>(found - bones.begin()));
}

const Animation* Rig::FindAnimation(std::string_view animationName) const {
  const auto found = animations.find(animationName);
  // The pointer leads into the map and lives no longer than the rig.
  return found == animations.end() ? nullptr : &found->second;
}

}  // namespace grubbin
