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
  void Use(QuadList::Shading shading);
  void Clip(Rect clip, Rect view) const;

  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t indexedQuads_ = 0;
  /// One for each kind of shading.
  std::array<unsigned, 4> programs_{};
  /// What each program's light uniform holds. Setting it anew, even to the same, costs the driver a state.
  std::array<std::optional<Rect>, 4> programLightUv_{};
  std::unique_ptr<GlTexture> light_;
  /// The view within the light map's texture.
  Rect lightUv_;
  Rect viewport_;
};

}  // namespace grubbin
