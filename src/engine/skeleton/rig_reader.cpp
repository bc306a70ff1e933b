/*
 * Assembles a rig from its own file, the sets that it uses and the groups of its drawing. Gather
 * orders the files so that used sets come before their users, and Read then goes through them in
 * stages: bones, parts, chosen bones, setup pose, animations. Later files therefore override
 * earlier ones. Faults are reported where they occur, and reading goes on with the next key or
 * entry.
 */
#include "engine/skeleton/rig_reader.h"

#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "engine/render/svg_groups.h"
#include "engine/resources/data.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/animation_reader.h"

namespace grubbin {
namespace {

// Reports what `read` throws as a fault at `data`.
void Attempt(const Data& data, const auto& read) {
  try {
    read();
  } catch (const DataError& error) {
    ReportProblemText(error.what());
  } catch (const std::invalid_argument& error) {
    ReportProblem("{}: {}", data.Where(), error.what());
  }
}

void WithKey(const Data& file, std::string_view key, const auto& read) {
  // A missing key is no fault. A fault in the value ends the reading of this key alone.
  if (const Data* value = file.Find(key)) Attempt(*value, [&] { read(*value); });
}

void WithEntries(const Data& file, std::string_view key, const auto& read) {
  WithKey(file, key, [&](const Data& map) {
    // The inner attempt confines a fault to its entry, so the entries after it are still read.
    for (const Data& entry : map.Entries()) Attempt(entry, [&] { read(entry); });
  });
}

Vec2 ReadPoint(std::span<const std::string_view> words) {
  if (words.size() != 2) throw std::invalid_argument("a point is an x and a y in the drawing");
  // The drawing has y down and the rig has y up, hence the minus: "10 20" becomes (10, -20) before
  // the division.
  return Vec2(ParseNumber(words[0]), -ParseNumber(words[1])) / kArtPixelsPerUnit;
}

class RigReader {
 public:
  RigReader(std::string_view name, const Data& file) : own_(file) {
    rig_.name = name;
    // The root has to be bone 0, as ReadBone and ReadParts refer to it by that position.
    rig_.bones.push_back({.name = "root"});
    Gather(file);
  }

  // All bones come first, because a set's animations are bound to the bones of the figure that uses it.
  Rig Read() && {
    for (const Data* file : files_) ReadBones(*file);
    ReadParts();
    // Follows the parts, so that it can also name bones that only the drawing has.
    for (const Data* file : files_) ReadChosen(*file);
    // The bones are complete by now, and the pose needs an entry for each of them before
    // animations are applied to it.
    rig_.setup.resize(rig_.bones.size());
    for (const Data* file : files_) ReadAnimations(*file);
    return std::move(rig_);
  }

 private:
  void Gather(const Data& file) {
    if (Contains(seen_, &file)) return;
    // Noted before its own sets are followed, so two files that use each other do not recurse
    // without end, and a set reached twice is read once.
    seen_.push_back(&file);
    Attempt(file, [&] {
      file.AllowOnly({"use", "origin", "size", "speed", "fade", "bones", "chosen", "setup", "animations"});
    });
    if (!file.IsMap()) return;
    WithKey(file, "use", [&](const Data& use) {
      for (const std::string& name : WordsOf(use)) {
        const std::string path = (name.find('/') == std::string::npos ? "Art/animations/" : "Art/") + name;
        const Data* used = Resources::LoadData(path);
        if (!used) use.Fail(fmt::format("there is no {}.yaml", path));
        Gather(*used);
      }
    });
    // If the figure uses walk and walk uses base, the order is base, walk, figure.
    files_.push_back(&file);
  }

  void ReadBones(const Data& file) {
    WithKey(file, "origin", [&](const Data& origin) { rig_.origin = ReadPoint(SplitWords(origin.AsText())); });
    WithKey(file, "fade", [&](const Data& fade) { rig_.fade = fade.AsFloat(); });
    WithEntries(file, "bones", [&](const Data& entry) { ReadBone(entry); });
  }

  void ReadBone(const Data& entry) {
    const std::vector<std::string_view> words = SplitWords(entry.AsText());
    if (entry.Key() == "root") {
      rig_.bones.front().pivot = ReadPoint(words);
      return;
    }
    const std::optional<int> known = rig_.FindBone(entry.Key());
    const std::optional<int> parent = words.empty() ? std::nullopt : rig_.FindBone(words.front());
    // A bone that is defined again keeps its index, so its new parent must lie before that index.
    // This keeps parents ahead of their children.
    if (!parent || (known && *parent >= *known)) entry.Fail("must begin with its parent: root, or a bone above it");
    // With the parent alone, the bone takes over its pivot. The point is copied first, because
    // adding a bone may move the others in memory.
    const Vec2 pivot = words.size() == 1 ? rig_.bones[*parent].pivot : ReadPoint(std::span(words).subspan(1));
    (known ? rig_.bones[*known] : rig_.bones.emplace_back()) = {.name = entry.Key(), .parent = *parent, .pivot = pivot};
  }

  void ReadParts() {
    for (const std::string& id : TopLevelIds(rig_.name)) {
      const size_t dot = id.find('.');
      const std::string boneName = id.substr(0, dot);
      // A group without an entry in the files becomes a child of the root and turns about the
      // root's pivot.
      if (!rig_.FindBone(boneName)) rig_.bones.push_back({.name = boneName, .parent = 0, .pivot = rig_.bones[0].pivot});
      Rig::Part part{.bone = *rig_.FindBone(boneName), .sprite = Sprite(rig_.name + '#' + id)};
      if (dot != std::string::npos) {
        std::vector<std::string>& variants = rig_.bones[part.bone].variants;
        variants.push_back(id.substr(dot + 1));
        // Taken after the push, so the first variant is 1, the same numbering that PartOf uses.
        part.variant = static_cast<int>(variants.size());
      }
      rig_.parts.push_back(std::move(part));
    }
    if (rig_.parts.empty()) ReportProblem("Art/{}.svg has no group with an id under its root", rig_.name);
  }

  void ReadChosen(const Data& file) {
    WithKey(file, "chosen", [&](const Data& chosen) {
      for (const std::string& name : WordsOf(chosen)) {
        const std::optional<int> bone = rig_.FindBone(name);
        if (!bone) chosen.Fail(fmt::format("there is no bone '{}'", name));
        rig_.bones[*bone].chosen = true;
      }
    });
  }

  void ReadAnimations(const Data& file) {
    const bool own = &file == &own_;
    const AnimationReader reader(rig_, own ? AbsentBones::AreFaults : AbsentBones::AreSkipped);
    // Size and speed come before the file's own animations, so they change those taken from sets
    // and not the ones defined below. A speed of 2 halves the lengths.
    WithKey(file, "size", [&](const Data& size) { ScaleDistances(PositiveNumber(size)); });
    WithKey(file, "speed", [&](const Data& speed) {
      for (auto& [name, animation] : rig_.animations) animation.Stretch(1 / PositiveNumber(speed));
    });
    WithKey(file, "setup",
            [&](const Data& setup) { reader.Read(setup).Apply(0, false, Pose(rig_.setup), rig_.setup); });
    WithEntries(file, "animations", [&](const Data& entry) {
      // The entry is read in full before it is stored, so it can build on a set's animation of the
      // same name and then replace it. One that fails is neither stored nor listed.
      rig_.animations.insert_or_assign(entry.Key(), reader.Read(entry));
      if (own) rig_.ownAnimations.push_back(entry.Key());
    });
  }

  void ScaleDistances(float factor) {
    for (auto& [name, animation] : rig_.animations) {
      for (AnimationChannel& channel : animation.channels) {
        // Only distances grow with the figure; angles and factors do not depend on its size.
        if (channel.property == BoneProperty::X || channel.property == BoneProperty::Y) channel.strength *= factor;
      }
    }
  }

  const Data& own_;
  Rig rig_;
  std::vector<const Data*> seen_;
  // Each after those that it uses.
  std::vector<const Data*> files_;
};

}  // namespace

Rig ReadRig(std::string_view name, const Data& file) { return RigReader(name, file).Read(); }

}  // namespace grubbin
