#pragma once

#include <string_view>

#include "core/singleton_behaviour.h"
#include "core/token_list.h"

namespace grubbin {

class TileObject;

/// The one large bar of the HUD. It shows while nobody blocks it, and takes the quest button's place.
class BossHealthBar : public SingletonBehaviour<BossHealthBar> {
 public:
  /// Blocks it whenever no boss is being fought.
  static constexpr std::string_view kMainBlocker = "main";

  void Describe(Fields& fields) override;
  void Update() override;

  void SetWith(Ref<TileObject> boundTo) { boundedTileObject = boundTo; }
  /// Removes the blocker, and shows the bar when that was the last one.
  void Show(std::string_view blocker);
  void Hide(std::string_view blocker);

  void AddVisibleBlocker(std::string_view blocker) { visibleBlockers.Add(blocker); }
  void RemoveVisibleBlocker(std::string_view blocker) { visibleBlockers.Remove(blocker); }
  bool IsVisibleBlocker(std::string_view blocker) const { return visibleBlockers.Has(blocker); }
  bool IsVisible() const { return visibleBlockers.IsEmpty(); }

  Ref<Node> meshFrameSceneObject;
  /// Its width is scaled by `progress`.
  Ref<Node> meshBarSceneObject;

  Ref<TileObject> boundedTileObject;
  float progress = 0;
  TokenList visibleBlockers;

 private:
  void SetMeshesActive(bool active);
};

}  // namespace grubbin
