#pragma once

#include <optional>
#include <vector>

#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"

namespace grubbin {

/// The quads of one camera's view as vertices, cut into runs that can each be drawn with one call.
class QuadList final : public QuadSink {
 public:
  struct Vertex {
    /// From -1 to 1 across the view.
    Vec2 position;
    Vec2 uv;
    Image::Pixel color;
    float hurted;
    /// Above 0 where the picture is in colour.
    float fill;
  };

  /// Which work the shader has to do. Most pixels are plain ground, and a software renderer pays for every instruction.
  struct Shading {
    bool lit = false;
    bool effects = false;
    bool operator==(const Shading&) const = default;
  };

  struct State {
    unsigned texture = 0;
    Shading shading;
    /// In the world.
    std::optional<Rect> clip;
    bool operator==(const State&) const = default;
  };

  struct Run {
    State state;
    int firstQuad = 0;
    int quadCount = 0;
  };

  /// The part of a quad where it hides whatever lies behind it: fully opaque there, in every filtered sample.
  struct Cover {
    /// As a vertex's.
    Vec2 position;
    /// Which quad, counted from the first.
    float quad;
  };
  struct CoverRun {
    std::optional<Rect> clip;
    int firstCover = 0;
    int coverCount = 0;
  };

  explicit QuadList(PictureCache& pictures) : pictures_(pictures) {}

  /// `zoom` is how much larger things look than at the camera's base size. With `pixelsPerUnit`, upright pictures lie
  /// on whole pixels of a view that starts at a pixel's corner, and are rasterised at the screen's own density.
  void Begin(Rect view, float zoom, bool lit, std::optional<float> pixelsPerUnit = std::nullopt);
  void Append(const Renderer& renderer);
  /// Once all are appended, cuts the quads into runs, leaving out every quad that the covers of quads in front of it
  /// hide wholly, which the depth test would have dropped pixel by pixel, and of each cover what they hide already.
  void DropHidden();

  /// Four to a quad: bottom left, bottom right, top left, top right.
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Run>& Runs() const { return runs_; }
  /// Four to a quad as well, in the order of their quads.
  const std::vector<Cover>& Covers() const { return covers_; }
  const std::vector<CoverRun>& CoverRuns() const { return coverRuns_; }

  void Add(const Sprite& sprite, const Affine& toWorld, Color tint) override;
  void AddPart(const Sprite& sprite, Rect part, Rect target, const Affine& toWorld, Color tint) override;
  float Density() const override { return pictures_.Density() * std::max(1.0f, std::floor(zoom_)); }

 private:
  std::optional<PictureCache::Placement> Place(const Sprite& sprite, const Affine& toWorld, Color tint);
  void AddQuad(const PictureCache::Placement& placed, Rect uv, Rect target, const Affine& toWorld, Color tint);
  /// For the quad last added, with these texture coordinates and this colour.
  void AddCover(const PictureCache::Placement& placed, Rect uv, Image::Pixel color);
  Vec2 Snapped(Vec2 point, PictureCache::Grid grid) const;

  PictureCache& pictures_;
  Rect view_;
  float zoom_ = 1;
  bool lit_ = false;
  std::optional<float> pixelsPerUnit_;

  const Renderer* renderer_ = nullptr;
  State state_;
  /// The height in the world up to which the present renderer is in colour.
  float fillLine_ = 0;

  std::vector<Vertex> vertices_;
  /// As appended, for each quad: its state, and where its cover's corners start among `covers_`, if it has one.
  std::vector<State> states_;
  std::vector<int> stateOfQuad_;
  std::vector<int> coverOfQuad_;

  std::vector<Run> runs_;
  std::vector<Cover> covers_;
  std::vector<CoverRun> coverRuns_;
};

}  // namespace grubbin
