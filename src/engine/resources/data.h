#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grubbin {

/// A fault in a content file. The message begins with the file, the line and the key.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value of a YAML file that knows where it stands. Asking for the wrong shape throws a `DataError`.
class Data {
 public:
  /// `file` is only used in messages.
  static Data Parse(const std::string& yaml, const std::string& file);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;

  /// The elements of a list. A null has none.
  const std::vector<Data>& Items() const;
  /// The values of a map in the file's order; each knows its `Key`. A null has none.
  const std::vector<Data>& Entries() const;
  /// The key that it stands under; an element of a list has the list's.
  const std::string& Key() const { return key_; }
  /// Null when the map lacks the key.
  const Data* Find(std::string_view key) const;
  const Data& Require(std::string_view key) const;
  /// Fails at the first key of the map that is not one of these.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// "file:line: key".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend class DataReader;
  enum class Kind { Null, Scalar, List, Map };

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::shared_ptr<const std::string> file_;
  std::string key_;
  std::string text_;
  std::vector<Data> children_;
};

}  // namespace grubbin
