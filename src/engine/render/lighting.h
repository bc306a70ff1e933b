#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace grubbin {

/// On the main camera's node, it makes the world lit: each picture is multiplied by the ambient colour plus the lights.
class Lighting : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Alpha plays no part.
  Color ambientColor{0.78f, 0.8f, 0.86f, 1};
};

/// A pool of light that fades from its centre to the rim of an ellipse. Switch it with the enabled flag.
class Light : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override { roster_.Join(*this); }
  void OnDisabled() override { roster_.Leave(); }

  /// The box around the ellipse, in the world.
  Rect Bounds() const;

  /// Alpha multiplies the intensity.
  Color color{1, 0.72f, 0.38f, 1};
  float intensity = 0.6f;
  /// The ellipse's full width and height in world units, whatever the node's scale.
  Vec2 size{8, 8};
  /// The share of its size that it loses and regains like a flame, for a light that nothing else animates.
  float flicker = 0;
  bool castsShadows = true;

 private:
  Roster<Light> roster_;
};

/// An upright box that stops light: the footprint of a wall. The shadow sets in gradually behind the lit side, so the
/// wall's own face stays bright. A light inside the box ignores it.
class ShadowCaster : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override { roster_.Join(*this); }
  void OnDisabled() override { roster_.Leave(); }

  /// In the world.
  Rect Bounds() const;

  Vec2 size{1.28f, 1.28f};
  /// The box's centre in the node's space.
  Vec2 offset{0, 0};

 private:
  Roster<ShadowCaster> roster_;
};

}  // namespace grubbin
