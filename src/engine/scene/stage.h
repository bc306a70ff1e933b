#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace grubbin {

/// A scene that is being read while play goes on.
struct BackgroundLoad {
  /// Where the progress stays, once everything is read, until the scene is let in.
  static constexpr float kReady = 0.9f;

  std::string scene;
  float progress = 0;
  bool allowActivation = true;
};

/// Everything that is live: the nodes of the present scene and those kept from earlier ones.
class Stage {
 public:
  /// Replaces the scene with "Scenes/" + `name` at the end of this frame. The last request of a frame wins. An unknown
  /// name is reported and changes nothing.
  static void LoadScene(std::string name);
  static std::shared_ptr<BackgroundLoad> LoadSceneInBackground(std::string name);
  /// As it was asked for; "" before the first load.
  static const std::string& SceneName();
  /// How many scenes this run has loaded.
  static int LoadCount();
  static bool IsLoadPending();
  static float TimeSinceSceneLoad();

  /// Raised by a load while the old scene is still whole.
  static Event<>& OnSceneLeaving();
  /// Raised by a load after the new scene's `OnCreated` hooks.
  static Event<>& OnSceneLoaded();

  /// The first active node of that name, parents first. It walks the whole scene, so keep what it finds.
  static Ref<Node> Find(std::string_view name);
  static std::vector<Ref<Node>> TopNodes();

  /// The components of a class on active nodes, oldest first, also those whose `OnCreated` is still to come.
  template <std::derived_from<Component> T>
  static std::vector<Ref<T>> FindAllOfType() {
    std::vector<Ref<T>> all;
    for (Component* component : Search(ComponentTypeOf<T>())) all.emplace_back(static_cast<T*>(component));
    return all;
  }

  template <std::derived_from<Component> T>
  static Ref<T> FindFirstOfType() {
    return static_cast<T*>(FindFirstOfType(ComponentTypeOf<T>()).Get());
  }

  /// The same for a class that is chosen while the game runs.
  static Ref<Component> FindFirstOfType(const ComponentType& type) {
    const std::vector<Component*> all = Search(type);
    return all.empty() ? nullptr : all.front();
  }

  // For the frame loop.

  /// Carries out the destructions and the scene load that were asked for.
  static void EndFrame();
  static void DestroyEverything();

 private:
  friend class Node;
  friend Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent);

  static Node& Root();
  static void DestroyLater(Node& node);
  static void KeepAcrossScenes(Node& node);
  static void AddToIndex(Component& component);
  static std::vector<Component*> Search(const ComponentType& wanted);
  static Ref<Node> FindBelow(const Node& node, std::string_view name);

  static void DestroyDoomed();
  static void AdvanceBackgroundLoad();
  static void ReplaceScene(std::string name);
  static void DestroyScene();
  static void BuildScene(const Node& scene);
};

}  // namespace grubbin
