/*
 * Turns a content name into exhibits on a sheet. AddExhibits decides what the name stands for, and
 * the helpers hang a figure, a sprite or a template's copy under a node from Sheet::Add. Only the
 * poses within a strip are placed here; the sheet measures and sets out whole exhibits later.
 */
#include "exhibits.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/svg_groups.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton.h"
#include "sheet.h"

namespace grubbin {
namespace {

constexpr std::string_view kArtFolder = "Art/";

// With no separator, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
// "items/set#carrot" gives "carrot".
std::string LastPartOf(const std::string& name) { return name.substr(name.find_last_of("/#") + 1); }

Skeleton& AddFigure(Node& parent, const std::string& rig) {
  const Ref<Node> node = Node::Create("Figure", &parent);
  MarkOrigin(*node);
  Skeleton& skeleton = *node->AddComponent<Skeleton>();
  skeleton.rig = rig;
  return skeleton;
}

// The last name sets the length: "idle+fart" puts idle on track 0 and fart on track 1, and lasts
// as long as fart. If the rig lacks that animation, the length is 0.
void AddStrip(Sheet& sheet, const Rig& rig, const std::string& tracks, int poses) {
  const std::vector<std::string> names = Split(tracks, '+');
  const Animation* topmost = rig.FindAnimation(names.back());
  const float length = topmost ? topmost->length : 0;
  Node& strip = sheet.Add(fmt::format("{}  {:.2f} s", tracks, length));

  float right = 0;
  for (int pose = 0; pose < poses; ++pose) {
    Skeleton& skeleton = AddFigure(strip, rig.name);
    for (int track = 0; track < Count(names); ++track) skeleton.SetAnimation(track, names[track], false);
    // Six poses of a 1 s animation fall at 0, 0.2, 0.4, 0.6, 0.8 and 1 s. A single pose takes the
    // middle, which also avoids a division by zero.
    skeleton.Advance(length * (poses == 1 ? 0.5f : static_cast<float>(pose) / static_cast<float>(poses - 1)));
    const Rect bounds = ShownBounds(skeleton.GetNode());
    // The bounds were measured before the move, in the pose just set. Bounds from -1 to 2 with
    // `right` at 3 put the node at 4, so it covers 3 to 6 and the next pose starts at 6.
    skeleton.GetNode().SetLocalPosition({right - bounds.min.x, 0});
    right += bounds.Size().x;
  }
}

std::vector<std::string> ChosenAnimations(const Rig& rig, const ExhibitOptions& options) {
  std::vector<std::string> names;
  // "all" wins wherever it stands in the list, and names beside it are ignored.
  if (Contains(options.animations, "all")) {
    for (const auto& [name, animation] : rig.animations) names.push_back(name);
    return names;
  }
  if (!options.animations.empty()) return options.animations;
  // A figure with no idle, such as a boss's head, moves only in its own ways: the sets' attack would mislead.
  if (rig.FindAnimation("idle")) {
    for (const char* basic : {"idle", "walk", "attack"}) {
      if (rig.FindAnimation(basic)) names.emplace_back(basic);
    }
  }
  for (const std::string& own : rig.ownAnimations) AddOnce(names, own);
  return names;
}

void AddRig(Sheet& sheet, const std::string& name, const ExhibitOptions& options) {
  const auto rig = Rig::Load(name);
  if (!rig) return;
  AddFigure(sheet.Add(LastPartOf(name)), name);
  for (const std::string& tracks : ChosenAnimations(*rig, options)) AddStrip(sheet, *rig, tracks, options.poses);
}

void AddSprite(Sheet& sheet, const std::string& name) {
  Node& node = sheet.Add(LastPartOf(name));
  node.AddComponent<SpriteRenderer>()->sprite = Sprite(name);
  MarkOrigin(node);
}

// A file of several groups is a collection of pictures.
void AddPictureFile(Sheet& sheet, const std::string& name) {
  const std::vector<std::string> ids = TopLevelIds(name);
  if (ids.size() < 2) return AddSprite(sheet, name);
  for (const std::string& id : ids) AddSprite(sheet, name + '#' + id);
}

void ShowRenderers(const Node& node) {
  for (const auto& component : node.Components()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->IsEnabled()) {
      renderer->OnEnabled();
    }
  }
  for (const Ref<Node>& child : node.Children()) {
    // Asks for the child's own flag, since the inactive holder above the copy makes the whole copy
    // inactive.
    if (child->IsActiveSelf()) ShowRenderers(*child);
  }
}

// The copy stays inactive and only its renderers are woken, since the game's components expect a running game.
void AddTemplate(Sheet& sheet, const std::string& path) {
  const Ref<Node> original = Resources::LoadTemplate(path);
  if (!original) return;
  Node& exhibit = sheet.Add(LastPartOf(path));
  MarkOrigin(exhibit);
  const Ref<Node> holder = Node::Create("Inactive", &exhibit);
  holder->SetActive(false);
  ShowRenderers(*Instantiate(original, holder));
}

// A rig wins over a picture of the same name. Strips are made only for a rig named directly; one
// found in a folder gets a single figure. False comes only from a folder without pictures.
bool AddArt(Sheet& sheet, const std::string& name, const ExhibitOptions& options) {
  const std::string path = std::string(kArtFolder) + name;
  if (Rig::Exists(name)) {
    AddRig(sheet, name, options);
  } else if (name.find('#') != std::string::npos) {
    AddSprite(sheet, name);
  } else if (Resources::FindFile(path, ".svg")) {
    AddPictureFile(sheet, name);
  } else {
    const std::vector<std::string> files = Resources::List(path, ".svg");
    for (const std::string& file : files) {
      const std::string picture = file.substr(kArtFolder.size());
      if (Rig::Exists(picture)) {
        AddFigure(sheet.Add(LastPartOf(picture)), picture);
      } else {
        AddPictureFile(sheet, picture);
      }
    }
    return !files.empty();
  }
  return true;
}

}  // namespace

// The "Art/" prefix skips the template lookup, so it reaches art that shares its name with a
// template. Without it the order is template, art, folder of templates, and the first that fits
// wins.
bool AddExhibits(Sheet& sheet, const std::string& name, const ExhibitOptions& options) {
  if (name.starts_with(kArtFolder)) return AddArt(sheet, name.substr(kArtFolder.size()), options);
  if (Resources::FindFile(name, ".yaml")) {
    AddTemplate(sheet, name);
    return true;
  }
  if (AddArt(sheet, name, options)) return true;
  const std::vector<std::string> templates = Resources::List(name, ".yaml");
  for (const std::string& path : templates) AddTemplate(sheet, path);
  return !templates.empty();
}

}  // namespace grubbin
