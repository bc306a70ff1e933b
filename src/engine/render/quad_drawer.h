#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/quad_list.h"

namespace grubbin {

class LightMap;

/// The shaders and buffers that put a QuadList on the bound framebuffer.
class QuadDrawer {
 public:
  QuadDrawer();
  QuadDrawer(const QuadDrawer&) = delete;
  QuadDrawer& operator=(const QuadDrawer&) = delete;
  ~QuadDrawer();

  /// Makes the whole framebuffer black and the viewport, given in pixels, this colour.
  void Begin(Rect viewport, Color background);
  /// For the lit runs of the next Draw.
  void SetLight(const LightMap& light, Rect view);
  void Draw(const QuadList& quads, Rect view);
  /// The driver keeps the textures that the last frame drew with, deleted or not, until the next draw; with a software
  /// renderer that is resident memory. A draw of nothing lets them go before new ones take their place.
  void ReleaseDeletedTextures();

 private:
  void ReserveIndices(std::size_t quadCount);
  void WarmUp();
  /// Lays the depth of every fully opaque part, so that nothing that one of them hides is drawn.
  void DrawCovers(const QuadList& quads, Rect view);
  void Use(QuadList::Shading shading);
  /// Cuts what follows to the clip's area of the view; without a clip, nothing is cut.
  void ClipTo(const std::optional<Rect>& clip, Rect view) const;

  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned coverArray_ = 0;
  unsigned coverBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned coverProgram_ = 0;
  /// How much nearer each quad of the present list lies than the one before.
  float depthStep_ = 1;
  std::size_t indexedQuads_ = 0;
  /// One for each kind of shading.
  std::array<unsigned, 4> programs_{};
  /// What each program's light uniform holds. Setting it anew, even to the same, costs the driver a state.
  std::array<std::optional<Rect>, 4> programLightUv_{};
  std::array<float, 4> programDepthStep_{};
  std::unique_ptr<GlTexture> light_;
  /// The view within the light map's texture.
  Rect lightUv_;
  Rect viewport_;
};

}  // namespace grubbin
