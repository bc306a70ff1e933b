#include "engine/engine_components.h"

#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vignette.h"
#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
  // Drawing
  registry.Add<Camera, ClipRect, Light, Lighting, ShadowCaster, SpriteRenderer, Vignette>();

  // Text and skeletons

  // Physics and sound

  // Services
}

}  // namespace grubbin
