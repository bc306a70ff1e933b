#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class Data;

/// The content, found by case-blind path without extension. Paths are looked up in an index of the mounted folders and
/// never handed to the file system, so none can lead outside them. What is absent gives none and is not reported: the
/// caller knows whether that is a fault.
class Resources {
 public:
  /// A file of a later folder hides the same file of an earlier one. Throws when a folder does not exist.
  static void Mount(const std::vector<std::filesystem::path>& folders, ComponentRegistry registry);
  static const ComponentRegistry& Registry();

  /// `extension` includes its dot.
  static std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);
  static std::optional<std::string> ReadFile(std::string_view path, std::string_view extension);
  /// The paths of the files in a folder and below it ("" for all), in their own case, sorted case-blind.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// A .txt, .csv or .xml file.
  static std::optional<std::string> LoadText(std::string_view path);
  /// A parsed .yaml file, good until other folders are mounted. One that does not parse is reported and gives null.
  static const Data* LoadData(std::string_view path);

  /// The inert tree that a .yaml file describes, the same one for the whole run. Every fault in the file is reported,
  /// and the rest of it is still loaded.
  static Ref<Node> LoadTemplate(std::string_view path);

  /// The component on the template's root.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    const Ref<Node> root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
  }

  /// Hands back to the system the memory that was freed and that malloc would otherwise keep for the game.
  static void ReturnFreedMemory();

  /// Those templates of a folder whose root has a `T`, in the order of `List`.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> all;
    for (const std::string& path : List(folder, ".yaml")) {
      if (const Ref<T> component = Load<T>(path)) all.push_back(component);
    }
    return all;
  }
};

}  // namespace grubbin
