#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace grubbin {

/// Nodes on this layer are drawn by the interface camera.
inline constexpr int kInterfaceLayer = 17;

/// An upright orthographic view centred on its node. The main camera draws the world, lit if its node has a Lighting;
/// the interface camera then draws kInterfaceLayer on top, unlit. Without one, the main camera draws that layer too.
class Camera : public Component {
 public:
  static constexpr float kBaseSize = 5.4f;
  /// The interface is laid out to fit a view this wide for its height or wider.
  static constexpr float kNarrowestAspect = 4.0f / 3.0f;

  void Describe(Fields& fields) override;
  void OnEnabled() override { roster_.Join(*this); }
  void OnDisabled() override { roster_.Leave(); }

  /// Among the enabled cameras on active nodes; none when there is no such camera.
  static Ref<Camera> Main();
  static Ref<Camera> ForInterface();
  /// The one that draws this node layer.
  static Ref<Camera> ForLayer(int layer);

  float Aspect() const;
  /// Half the view's width and height in units. On a screen narrower than kNarrowestAspect, the camera that draws the
  /// interface shows that much more in height, so that the interface's width fits; a world camera under an interface
  /// camera keeps its size, and fills the window.
  Vec2 HalfSize() const;
  /// How much taller than its `orthographicSize` the interface's view is on this screen: 1 at kNarrowestAspect or
  /// wider.
  static float InterfaceStretch();
  /// The part of the world that shows.
  Rect View() const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;

  /// Half the view's height in units.
  float orthographicSize = kBaseSize;
  bool isInterface = false;
  /// What the main camera shows where nothing is drawn. It is not lit.
  Color backgroundColor = kBlack;

 private:
  bool DrawsInterface() const;

  Roster<Camera> roster_;
};

}  // namespace grubbin
