#pragma once

#include "engine/scene/component.h"

namespace grubbin {

class SpriteRenderer;
class TileObject;

/// From 1 down to 0.
float HealthLeftOf(TileObject& object);

/// The small bar over one tile object. It shows for a few seconds after a hurt or a refresh.
class HealthBar : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  /// Hurts show the bar only for an object that starts with more than a few hit points.
  void SetMyTileObject(Ref<TileObject> to);
  void AlwaysHideHpBar() { alwaysHideHpBar = true; }
  void OnRefreshInterface();
  void SetVisible(bool isVisible);
  bool GetVisible() const { return visible; }

  Ref<SpriteRenderer> spriteRendererFrame;
  Ref<SpriteRenderer> spriteRendererBar;
  /// The bar's parent, whose width is scaled.
  Ref<Node> barPivotSceneObject;

  Ref<TileObject> myTileObject;
  bool visible = false;
  float visibleCooldown = 0;
  bool alwaysHideHpBar = false;

 private:
  void OnHurted();
};

}  // namespace grubbin
