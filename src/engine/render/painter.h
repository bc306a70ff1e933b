#pragma once

#include <vector>

#include "engine/render/light_map.h"
#include "engine/render/picture_cache.h"
#include "engine/render/quad_drawer.h"
#include "engine/render/quad_list.h"

namespace grubbin {

/// What part of the scene a picture shows. The default is what the player sees.
struct Shot {
  /// In place of the main camera's view, for pictures of a whole chamber or of one template. Such a picture has no
  /// vignette, needs no camera, and shows the interface only if there is no interface camera.
  std::optional<Rect> view;
  /// In place of the main camera's background colour.
  std::optional<Color> background;
  bool lit = true;
};

/// Draws the present scene. After a scene load it lets go of the pictures that are no longer shown and preloads the new
/// ones, while the screen is still covered.
///
/// It holds everything that lives on the graphics card, so the context that it was made in
/// must be current for every call and for its destruction.
class Painter {
 public:
  explicit Painter(PictureCache::MissingCopies missing = PictureCache::MissingCopies::MadeAtOnce);
  ~Painter();

  /// Into this area of the bound framebuffer, in pixels; the rest becomes black.
  void Paint(Rect viewport, const Shot& shot = {});
  Image Photograph(int width, int height, const Shot& shot = {});
  /// The same without fetching the picture. Whatever is painted goes there from now until the next `Photograph`.
  void PaintOffscreen(int width, int height, const Shot& shot = {});

 private:
  class Framebuffer;
  enum class Layers { All, World, Interface };

  struct SortedRenderer {
    SortingLayer layer;
    int order;
    float nearness;
    std::uint64_t creation;
    const Renderer* renderer;
  };

  void PreparePictures(float screenDensity);
  void Gather(Rect view, Layers layers);
  void DrawView(Rect view, Layers layers, bool lit);

  PictureCache pictures_;
  QuadList quads_{pictures_};
  QuadDrawer drawer_;
  LightMap lightMap_;
  std::vector<SortedRenderer> sorted_;
  int sceneLoads_ = 0;
  float viewportHeight_ = 0;
  std::unique_ptr<Framebuffer> offscreen_;
};

}  // namespace grubbin
