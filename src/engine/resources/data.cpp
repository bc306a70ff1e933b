/*
 * Turns YAML text into a tree of values that know their file, line and key, and answers typed
 * questions about it. Parse lets yaml-cpp read the text, then DataReader copies its nodes
 * recursively, with one shared file name for the whole tree. The accessors check the shape first
 * and end in Fail, which puts the place before the message and throws.
 */
#include "engine/resources/data.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace grubbin {

class DataReader {
 public:
  explicit DataReader(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

  Data Read(const YAML::Node& node, std::string key, const YAML::Mark& mark, int depth) const {
    Data data;
    data.file_ = file_;
    // yaml-cpp counts lines from 0 and marks an unknown place with -1, so 4 becomes 5 and -1
    // becomes 1.
    data.line_ = std::max(mark.line, 0) + 1;
    data.key_ = std::move(key);
    // Checked before any child is read, so an alias that holds itself stops at depth 101 instead
    // of exhausting the stack.
    if (depth > kDeepest) data.Fail("is nested too deeply; does an alias hold itself?");

    // A null node matches no branch and keeps the default kind, Null.
    if (node.IsScalar()) {
      data.kind_ = Data::Kind::Scalar;
      data.text_ = node.Scalar();
    } else if (node.IsSequence()) {
      data.kind_ = Data::Kind::List;
      for (const YAML::Node& item : node) data.children_.push_back(Read(item, data.key_, item.Mark(), depth + 1));
    } else if (node.IsMap()) {
      data.kind_ = Data::Kind::Map;
      for (const auto& entry : node) {
        // Takes the mark of the key, not of the value, so a message points at the key's line even
        // when its value begins further down.
        Data value = Read(entry.second, entry.first.Scalar(), entry.first.Mark(), depth + 1);
        // Find demands a map, so `kind_` has to be set before this loop. The later of two equal
        // keys is the one blamed.
        if (data.Find(value.key_)) value.Fail("stands twice");
        data.children_.push_back(std::move(value));
      }
    }
    return data;
  }

 private:
  static constexpr int kDeepest = 100;

  std::shared_ptr<const std::string> file_;
};

Data Data::Parse(const std::string& yaml, const std::string& file) {
  try {
    const YAML::Node root = YAML::Load(yaml);
    return DataReader(file).Read(root, "", root.Mark(), 0);
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

const std::string& Data::AsText() const {
  if (!IsScalar()) Fail(IsNull() ? "needs a value (a '#' begins a comment unless it is quoted)" : "must be one value");
  return text_;
}

bool Data::AsBool() const {
  // AsText has already refused anything but a scalar, so `text_` can be read directly afterwards.
  // The match is exact: "True" and "yes" fail.
  if (AsText() != "true" && text_ != "false") Fail(fmt::format("'{}' is neither true nor false", text_));
  return text_ == "true";
}

int Data::AsInt() const {
  const auto value = TryParseInt(AsText());
  if (!value) Fail(fmt::format("'{}' is not a whole number", text_));
  return *value;
}

float Data::AsFloat() const {
  const auto value = TryParseFloat(AsText());
  if (!value) Fail(fmt::format("'{}' is not a number", text_));
  return *value;
}

const std::vector<Data>& Data::Items() const {
  if (!IsList() && !IsNull()) Fail("must be a list");
  return children_;
}

const std::vector<Data>& Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("must be a map");
  return children_;
}

// Fails on a scalar or a list, but gives null for a null value, whose children are empty. The
// pointer leads into this value's own children and must not outlive them.
const Data* Data::Find(std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &Data::key_);
  return found == children_.end() ? nullptr : &*found;
}

const Data& Data::Require(std::string_view key) const {
  const Data* found = Find(key);
  if (!found) Fail(fmt::format("lacks the key '{}'", key));
  return *found;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Data& entry : Entries()) {
    if (!Contains(keys, entry.key_)) entry.Fail(fmt::format("unknown key; known are {}", fmt::join(keys, ", ")));
  }
}

std::string Data::Where() const {
  return fmt::format("{}:{}{}{}", file_ ? *file_ : "", line_, key_.empty() ? "" : ": ", key_);
}

void Data::Fail(std::string_view message) const { throw DataError(fmt::format("{}: {}", Where(), message)); }

}  // namespace grubbin
