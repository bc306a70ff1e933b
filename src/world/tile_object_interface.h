#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace grubbin {

class HealthBar;
class MeshIcon;
class SpriteRenderer;
class TileObject;
class TileObjectModificators;

/// One place in the row that shows how many poops push at an object, and how many it takes.
class TileObjectEffortPoopIcon : public Component {
 public:
  void Describe(Fields& fields) override;

  void Hide() { Show(false, false); }
  void ShowFrame() { Show(true, false); }
  void Fill() { Show(true, true); }
  bool IsFilled() const { return filled_; }

 private:
  void Show(bool frame, bool poop);

  Ref<SpriteRenderer> poopFrame_;
  Ref<SpriteRenderer> poopIcon_;
  bool filled_ = false;
};

/// The icons over a tile object or the hero: hit points, attacking poops, status effects and the effort row.
class TileObjectInterface : public Component {
 public:
  static Ref<TileObjectInterface> CreateInterface(Ref<TileObject> owner, Vec2 offset);
  /// The hero's has no owner.
  static Ref<TileObjectInterface> CreateInterface(Ref<Node> parent, Ref<TileObject> owner, Vec2 offset);

  void Describe(Fields& fields) override;
  void LateUpdate() override;

  void SetMyTileObject(Ref<TileObject> owner) { myTileObject = owner; }
  void HideAllMeshIcons() { SetAllMeshIconsVisible(false); }
  void ShowAllMeshIcons() { SetAllMeshIconsVisible(true); }
  void SetAttackInProgressIcon(bool shown, std::string_view text = "");
  void UpdateModificatorsIcons(const TileObjectModificators& list);

  void SetEffortIconsHide();
  void SetEffortIconsShowFrame();
  void SetEffortIconFill(int index);
  bool IsAnyEffortFilled() const;

  Ref<TileObject> myTileObject;
  Ref<HealthBar> meshHealthBar;
  Ref<MeshIcon> attackInProgressIcon;
  std::vector<Ref<MeshIcon>> allModificatorIcons;
  Ref<TileObjectEffortPoopIcon> effortIconTemplate;
  /// From right to left.
  std::vector<Ref<TileObjectEffortPoopIcon>> effortIcons;

 private:
  void SetAllMeshIconsVisible(bool visible);
  void PrepareEffortTileObject();
};

}  // namespace grubbin
