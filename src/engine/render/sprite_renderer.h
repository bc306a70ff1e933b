#pragma once

#include "engine/render/renderer.h"

namespace grubbin {

/// Shows one picture with its pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;

  Rect LocalBounds() const override;
  void Emit(QuadSink& sink) const override;
  void Preload() const override { sprite.Preload(); }
  bool ShowsStill() const override { return true; }

  Sprite sprite;
  /// Mirror about the pivot.
  bool flipX = false;
  bool flipY = false;
  /// Stretches the picture to this many units, for panels and bars; 0 keeps the picture's own width or height. The
  /// picture's data-border keeps its thickness, and the pivot stays at the same fraction of the whole.
  Vec2 size{0, 0};

 private:
  Affine Mirror() const;
  Rect Stretched() const;
  void EmitSlices(QuadSink& sink, const Affine& toWorld) const;
};

}  // namespace grubbin
