/*
 * Holds the tree of live nodes and changes scenes between frames. Calls made during a frame merely
 * note what is wanted: a doomed node, a pending scene name, a background load. The end of the
 * frame then destroys first, advances the background load next and replaces the scene last, so a
 * load that falls due there is carried out in the same call. Searches by class go through an index
 * that is pruned after each round of destruction.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/tree_copier.h"

namespace grubbin {
namespace {

/// The live components by class. Looking for a manager that is absent must be cheap: it happens in every frame.
class ComponentIndex {
 public:
  void Add(Component& component) {
    const auto [entry, isNew] = byClass_.try_emplace(&component.Type());
    entry->second.emplace_back(&component);
    // The new class may derive from one that was already looked up, whose cached answer would lack
    // it.
    if (isNew) derivedClasses_.clear();
  }

  std::vector<Component*> Search(const ComponentType& wanted) {
    std::vector<Component*> found;
    for (const List* list : ListsOf(wanted)) {
      for (const Ref<Component>& component : *list) {
        if (component && component->GetNode().IsActiveInHierarchy()) found.push_back(component.Get());
      }
    }
    // Each class has its own list, so orders such as 1, 4 and 2 must be merged into 1, 2, 4.
    std::ranges::sort(found, {}, &Component::CreationOrder);
    return found;
  }

  void DropDestroyed() {
    for (auto& [type, list] : byClass_) std::erase(list, nullptr);
    // The cached answers point at the lists inside the map, so they must go whenever a list is
    // erased. Adding classes does not move the lists, since an unordered_map keeps its elements in
    // place.
    if (std::erase_if(byClass_, [](const auto& entry) { return entry.second.empty(); }) > 0) derivedClasses_.clear();
  }

 private:
  using List = std::vector<Ref<Component>>;

  const std::vector<const List*>& ListsOf(const ComponentType& wanted) {
    // An answer without lists is cached too, so asking again for an absent class costs one lookup.
    const auto [entry, isNew] = derivedClasses_.try_emplace(&wanted);
    if (!isNew) return entry->second;
    for (const auto& [type, list] : byClass_) {
      // All components in a list have the same type, so one living member can answer for the whole
      // list.
      const auto sample = std::ranges::find_if(list, [](const Ref<Component>& c) { return static_cast<bool>(c); });
      if (sample != list.end() && wanted.includes(**sample)) entry->second.push_back(&list);
    }
    return entry->second;
  }

  std::unordered_map<const ComponentType*, List> byClass_;
  std::unordered_map<const ComponentType*, std::vector<const List*>> derivedClasses_;
};

struct State {
  std::shared_ptr<Node> root;
  ComponentIndex index;
  std::vector<Ref<Node>> doomed;
  std::vector<Ref<Node>> kept;

  std::string sceneName;
  int sceneLoadFrame = 0;
  int loadCount = 0;
  std::optional<std::string> pendingScene;
  std::shared_ptr<BackgroundLoad> backgroundLoad;
  Event<> onSceneLeaving;
  Event<> onSceneLoaded;
};

PerRun<State> state;

Ref<Node> LoadSceneTemplate(const std::string& name) { return Resources::LoadTemplate("Scenes/" + name); }

// Looks strictly above the node; being kept itself does not count.
bool HasKeptAncestor(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent && (Contains(state->kept, parent) || HasKeptAncestor(*parent));
}

// An exception is reported here and goes no further, so that a failing listener cannot leave the
// scene change half done.
void RaiseGuarded(Event<>& event) {
  try {
    event();
  } catch (const std::exception& error) {
    ReportProblem("while changing the scene: {}", error.what());
  }
}

}  // namespace

void Stage::LoadScene(std::string name) { state->pendingScene = std::move(name); }

std::shared_ptr<BackgroundLoad> Stage::LoadSceneInBackground(std::string name) {
  // The caller shares this object with the stage, to read the progress and to hold back
  // activation. A second request takes the place of the first, whose progress then stands still.
  return state->backgroundLoad = std::make_shared<BackgroundLoad>(BackgroundLoad{.scene = std::move(name)});
}

const std::string& Stage::SceneName() { return state->sceneName; }

int Stage::LoadCount() { return state->loadCount; }

bool Stage::IsLoadPending() { return state->pendingScene.has_value(); }

float Stage::TimeSinceSceneLoad() {
  return static_cast<float>(Time::Frame() - state->sceneLoadFrame) / kFramesPerSecond;
}

Event<>& Stage::OnSceneLeaving() { return state->onSceneLeaving; }

Event<>& Stage::OnSceneLoaded() { return state->onSceneLoaded; }

Ref<Node> Stage::Find(std::string_view name) { return FindBelow(Root(), name); }

Ref<Node> Stage::FindBelow(const Node& node, std::string_view name) {
  for (const auto& child : node.children_) {
    // Skips the whole subtree, as nothing below an inactive node is active in the hierarchy.
    if (!child->IsActiveInHierarchy()) continue;
    if (child->Name() == name) return child.get();
    // Goes to the bottom of one child before trying the next, so a deep match under the first
    // child beats the second child itself.
    if (const Ref<Node> found = FindBelow(*child, name)) return found;
  }
  return {};
}

std::vector<Ref<Node>> Stage::TopNodes() { return Root().Children(); }

Node& Stage::Root() {
  if (!state->root) state->root = Node::MakeRoot("", false);
  return *state->root;
}

void Stage::DestroyLater(Node& node) { state->doomed.emplace_back(&node); }

void Stage::KeepAcrossScenes(Node& node) { AddOnce(state->kept, Ref(&node)); }

void Stage::AddToIndex(Component& component) { state->index.Add(component); }

std::vector<Component*> Stage::Search(const ComponentType& wanted) { return state->index.Search(wanted); }

void Stage::EndFrame() {
  DestroyDoomed();
  AdvanceBackgroundLoad();
  // The request is cleared before the load runs, so a LoadScene call from one of the load's hooks
  // stays pending until the next frame ends.
  if (auto name = std::exchange(state->pendingScene, std::nullopt)) ReplaceScene(std::move(*name));
}

void Stage::DestroyEverything() {
  // With nothing on the kept list, DestroyScene spares no node.
  state->kept.clear();
  DestroyScene();
}

void Stage::DestroyDoomed() {
  while (!state->doomed.empty()) {
    std::vector<std::shared_ptr<Node>> subtrees;
    // The list is emptied before any hook runs. What those hooks doom gathers in the fresh list
    // and is taken by the next round of the outer loop.
    for (const Ref<Node>& node : std::exchange(state->doomed, {})) {
      if (node) subtrees.push_back(node->shared_from_this());
    }
    Node::DestroyNow(std::move(subtrees));
    state->index.DropDestroyed();
  }
}

// Takes at least two frame ends. The first reads the template and moves the progress from 0 to
// 0.9; a later one, if activation is allowed, sets it to 1 and makes the scene pending, which
// overrides a LoadScene request of the same frame.
void Stage::AdvanceBackgroundLoad() {
  const auto load = state->backgroundLoad;
  if (!load) return;
  if (load->progress < BackgroundLoad::kReady) {
    LoadSceneTemplate(load->scene);
    load->progress = BackgroundLoad::kReady;
  } else if (load->allowActivation) {
    load->progress = 1;
    state->pendingScene = load->scene;
    state->backgroundLoad.reset();
  }
}

void Stage::ReplaceScene(std::string name) {
  // Looked up before anything is touched, so that an unknown name leaves the old scene, the
  // counters and the listeners alone.
  const Ref<Node> scene = LoadSceneTemplate(name);
  if (!scene) return ReportProblem("there is no scene '{}'", name);

  RaiseGuarded(state->onSceneLeaving);
  DestroyScene();
  // Set between destroying and building: hooks of the dying scene still read the old name and
  // count, those of the new scene read the new ones.
  state->sceneName = std::move(name);
  state->sceneLoadFrame = Time::Frame();
  ++state->loadCount;
  BuildScene(*scene);
  RaiseGuarded(state->onSceneLoaded);
}

void Stage::DestroyScene() {
  std::erase(state->kept, nullptr);
  // A kept node below one that is about to go moves to the top, or it would die with its parent.
  // One with a kept ancestor survives where it is. The loop runs over a copy because reparenting
  // may run hooks that change the list.
  for (const Ref<Node>& node : Snapshot(state->kept)) {
    if (!HasKeptAncestor(*node)) node->SetParent(nullptr);
  }
  // Until nothing is left, since a dying object's hook may make new ones.
  for (;;) {
    for (const Ref<Node>& node : TopNodes()) {
      if (!Contains(state->kept, node)) DestroyLater(*node);
    }
    if (state->doomed.empty()) return;
    DestroyDoomed();
  }
}

// The children of the template's root are copied to the top of the scene, all by one copier, so
// references from one top node's subtree to another's are followed too. Activity is refreshed once
// at the end, so no hook sees a half-built scene.
void Stage::BuildScene(const Node& scene) {
  TreeCopier copier;
  std::vector<Node*> built;
  for (const auto& child : scene.children_) built.push_back(&copier.CopyStructure(*child, Root()));
  copier.CopyFields();
  Node::RefreshActivity(built);
}

}  // namespace grubbin
