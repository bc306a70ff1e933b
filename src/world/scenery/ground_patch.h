#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace grubbin {

/// One cell's share of a path, a pond or a pool. It draws a disc, and bands to the neighbours of the same kind, so that
/// the cells flow into one smooth shape. A wider one under a narrower one makes a rim. Under a tile object, the kind is
/// the object's.
class GroundPatch : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void OnFirstActive() override;

  Rect LocalBounds() const override;
  void Emit(QuadSink& sink) const override;
  void Preload() const override;

 private:
  /// Calls `visit` with each picture that it shows and where.
  template <typename Visit>
  void EachPiece(const Visit& visit) const;

  /// White pictures with a radius of one unit; the band is one unit long.
  Sprite disc_;
  Sprite band_;
  float radius_ = 0.8f;
  /// The ids of other grounds, drawn over this one, that it leads right up to.
  std::vector<std::string> runsUnder_;
  /// Shown only on cells with this many rings of the kind around them and a neighbour of the same, so that a large
  /// pool has a deeper middle.
  int inset_ = 0;

  bool shown_ = false;

  Vec2 centre_{0};
  std::vector<Vec2> neighbours_;
};

}  // namespace grubbin
