/*
 * Carries out what a Fields list is for: loading entries by key, copying values between two
 * objects and redirecting the references among them. The Read overloads below turn data into the
 * basic types, and ResolveNode turns a path into a node. Bad input ends in Data::Fail, so an error
 * names the place in the content file.
 */
#include "engine/resources/fields.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/resources/resources.h"

namespace grubbin {
namespace {

// The list check comes first because Items accepts a null and has a vaguer message for other
// shapes. Here all of these fail with `form`, which shows the author what to write.
std::vector<float> ReadNumbers(const Data& data, std::size_t fewest, std::size_t most, std::string_view form) {
  if (!data.IsList() || data.Items().size() < fewest || data.Items().size() > most) {
    data.Fail(fmt::format("must be {}", form));
  }
  return ReadAs<std::vector<float>>(data);
}

Curve NamedCurve(const Data& data) {
  const std::string& name = data.AsText();
  if (name == "linear") return {};
  if (name == "easeIn") return Curve::EaseIn();
  if (name == "easeOut") return Curve::EaseOut();
  if (name == "easeInOut") return Curve::EaseInOut();
  if (name == "arc") return Curve::Arc();
  data.Fail("must be linear, easeIn, easeOut, easeInOut, arc or a list of points");
}

}  // namespace

void Fields::Load(const Data& entry, const Node* origin) const {
  const auto field = std::ranges::find(fields_, entry.Key(), &Field::name);
  if (field == fields_.end()) entry.Fail("unknown key");
  // A DataError from deeper down already names a more exact place, so it passes unchanged. Other
  // exceptions know no place and are given this entry's.
  try {
    field->operations->load(field->value, entry, origin);
  } catch (const DataError&) {
    throw;
  } catch (const std::exception& error) {
    entry.Fail(error.what());
  }
}

// Fields are paired by position, not by name, and assigned through untyped pointers. Both lists
// must therefore come from the same Describe, naming the same types in the same order.
void Fields::CopyFrom(const Fields& original, const TreeCopier& copier) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].operations->assign(fields_[i].value, original.fields_.at(i).value);
  }
  // Comes after the assignments, since the references just copied still point to where the
  // original's point.
  Remap(copier);
}

void Fields::Remap(const TreeCopier& copier) const {
  for (const Field& field : fields_) field.operations->remap(field.value, copier);
}

namespace detail {

void Read(bool& value, const Data& data) { value = data.AsBool(); }

void Read(int& value, const Data& data) { value = data.AsInt(); }

void Read(float& value, const Data& data) { value = data.AsFloat(); }

void Read(std::string& value, const Data& data) { value = data.AsText(); }

void Read(Vec2& value, const Data& data) {
  const auto numbers = ReadNumbers(data, 2, 2, "[x, y]");
  value = {numbers[0], numbers[1]};
}

void Read(Vec2i& value, const Data& data) {
  // Checks the shape alone and drops the numbers; AsInt then reads each again, so that 1.5 is
  // refused rather than cut to 1.
  ReadNumbers(data, 2, 2, "[x, y]");
  value = {data.Items()[0].AsInt(), data.Items()[1].AsInt()};
}

void Read(Vec3& value, const Data& data) {
  const auto numbers = ReadNumbers(data, 2, 3, "[x, y] or [x, y, z]");
  // With two numbers z is 0.
  value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void Read(Color& value, const Data& data) {
  if (data.IsList()) {
    const auto numbers = ReadNumbers(data, 3, 4, "[r, g, b] or [r, g, b, a]");
    value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
  } else if (const auto color = Color::FromHex(data.AsText())) {
    value = *color;
  } else {
    data.Fail("must be RRGGBB, RRGGBBAA or a list of channels from 0 to 1");
  }
}

void Read(Curve& value, const Data& data) {
  value = data.IsList() ? Curve(ReadAs<std::vector<Vec2>>(data)) : NamedCurve(data);
}

void FailUnknownEnumerator(const Data& data, std::span<const std::string_view> names) {
  std::vector<std::string_view> known(names.begin(), names.end());
  // Empty names are nothing an author could write, so the message leaves them out.
  std::erase(known, "");
  data.Fail(fmt::format("'{}' is none of {}", data.AsText(), fmt::join(known, ", ")));
}

void FailMissingComponent(const Data& data, std::string_view className) {
  data.Fail(fmt::format("'{}' has no {}", data.AsText(), className));
}

Node& ResolveNode(const Data& data, const Node* origin) {
  const std::string_view path = data.AsText();
  Ref<Node> node;
  if (path.starts_with('/')) {
    const std::size_t hash = path.find('#');
    // "/Interface/Hud#Some/Child" has its '#' at 14: the template is "Interface/Hud" and the node
    // in it "Some/Child". Without a '#', `hash` is npos and the first substr keeps the whole path.
    node = Resources::LoadTemplate(path.substr(0, hash).substr(1));
    if (node && hash != std::string_view::npos) node = node->Find(path.substr(hash + 1));
  } else if (origin) {
    node = origin->Find(path);
  }
  if (!node) data.Fail(fmt::format("'{}' names nothing", path));
  return *node;
}

}  // namespace detail
}  // namespace grubbin
