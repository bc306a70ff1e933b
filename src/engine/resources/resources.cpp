/*
 * Finds content files by path regardless of case, and reads, parses and builds them on demand.
 * Mount has to come first, as it fills the index that the lookups search. Parsed YAML is kept with
 * its file in the index, while built templates are held in a separate table keyed by the address
 * of that file's entry. Missing files give an empty result; those that cannot be read or parsed
 * are also reported.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fmt/format.h>

#include "engine/base/per_run.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/resources/data.h"
#include "engine/resources/template_builder.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;

struct File {
  // Relative to its content folder, in the case found on disk and without extension.
  std::string contentPath;
  fs::path location;
  // Empty until the first successful Parse.
  std::optional<Data> parsed;
};

/// Outlives the run, so that the tests of one process read and parse each file once.
struct Index {
  std::vector<fs::path> folders;
  /// By lower-case path with extension.
  std::map<std::string, File, std::less<>> files;
};

Index index;
PerRun<ComponentRegistry> componentRegistry;
// The keys are addresses of entries in `index.files`. A std::map never moves its entries, so they
// hold until the index is replaced.
PerRun<std::unordered_map<const File*, std::shared_ptr<Node>>> templates;

void AddFolder(Index& target, const fs::path& folder) {
  if (!fs::is_directory(folder)) {
    throw std::runtime_error(fmt::format("The content folder '{}' does not exist.", folder.string()));
  }
  // Joining with "" adds a closing slash if there is none, so the prefix covers it. For folder
  // "Base", "Base/Ui/Hud.svg" loses 5 characters and becomes "Ui/Hud.svg"; without its 4-character
  // extension, the content path is "Ui/Hud".
  const std::size_t prefixLength = (folder / "").generic_string().size();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = entry.path().generic_string().substr(prefixLength);
    const std::size_t stemLength = relative.size() - entry.path().extension().string().size();
    // Assigning replaces an entry of the same path, so a folder mounted later overrides an earlier
    // one.
    target.files[ToLower(relative)] = {relative.substr(0, stemLength), entry.path()};
  }
}

File* Lookup(std::string_view path, std::string_view extension) {
  // `extension` is appended as it is, so callers must pass it in lower case with its dot.
  const auto found = index.files.find(ToLower(path).append(extension));
  return found == index.files.end() ? nullptr : &found->second;
}

std::optional<std::string> Read(const File& file) {
  std::ifstream stream(file.location, std::ios::binary);
  if (!stream) {
    ReportProblem("'{}' cannot be read", file.location.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

// The result is kept in the entry, and the pointer is good until the index is replaced. Failure is
// not remembered: the next call reads the file and reports again.
const Data* Parse(File& file) {
  if (file.parsed) return &*file.parsed;
  const auto text = Read(file);
  if (!text) return nullptr;
  try {
    return &file.parsed.emplace(Data::Parse(*text, file.contentPath + ".yaml"));
  } catch (const DataError& error) {
    ReportProblemText(error.what());
    return nullptr;
  }
}

}  // namespace

void Resources::Mount(const std::vector<fs::path>& folders, ComponentRegistry registry) {
  // Must precede the change of index, whose entries the keys point to.
  templates->clear();
  *componentRegistry = std::move(registry);
  // The same folders in the same order keep the index and its parsed data; files added on disk
  // meanwhile are not noticed.
  if (folders == index.folders) return;

  // Built aside, so that a folder that does not exist throws while the old index is still whole.
  Index fresh{.folders = folders};
  for (const fs::path& folder : folders) AddFolder(fresh, folder);
  index = std::move(fresh);
}

const ComponentRegistry& Resources::Registry() { return *componentRegistry; }

std::optional<fs::path> Resources::FindFile(std::string_view path, std::string_view extension) {
  const File* file = Lookup(path, extension);
  return file ? std::optional(file->location) : std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view path, std::string_view extension) {
  const File* file = Lookup(path, extension);
  return file ? Read(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::string prefix = ToLower(folder);
  // The slash keeps "Art" from matching "artwork/a.svg". An empty folder stays empty and matches
  // everything.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

  std::vector<std::string> paths;
  // The map is sorted, so all paths with the prefix, subfolders included, stand together from here
  // and the first mismatch ends the search.
  for (auto file = index.files.lower_bound(prefix); file != index.files.end(); ++file) {
    if (!file->first.starts_with(prefix)) break;
    if (file->first.ends_with(extension)) paths.push_back(file->second.contentPath);
  }
  return paths;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  // The first extension that exists decides, even if that file then cannot be read.
  for (const std::string_view extension : {".txt", ".csv", ".xml"}) {
    if (const File* file = Lookup(path, extension)) return Read(*file);
  }
  return std::nullopt;
}

const Data* Resources::LoadData(std::string_view path) {
  File* file = Lookup(path, ".yaml");
  return file ? Parse(*file) : nullptr;
}

Ref<Node> Resources::LoadTemplate(std::string_view path) {
  File* file = Lookup(path, ".yaml");
  if (!file) return {};
  // May give a tree whose fields are still being loaded, when templates refer to each other.
  if (const auto loaded = templates->find(file); loaded != templates->end()) return loaded->second.get();
  const Data* data = Parse(*file);
  if (!data) return {};

  // The tree is known before its fields are read, so that templates can name each other in a circle.
  TemplateBuilder builder(file->contentPath);
  // A plain pointer is kept because LoadFields can add templates to the table and rehash it; the
  // node itself stays where it is.
  Node* root = ((*templates)[file] = builder.BuildStructure(*data)).get();
  builder.LoadFields();
  return root;
}

void Resources::ReturnFreedMemory() {
#ifdef __GLIBC__
  // Asks glibc to hand free heap memory back to the system; with other C libraries the method does
  // nothing.
  malloc_trim(0);
#endif
}

}  // namespace grubbin
