/*
 * Adds the engine's own component classes to a registry that the caller supplies. The Engine
 * constructor passes in the registry that already holds the game's classes, and must do so before
 * it moves that registry into Resources::Mount, so that both sets are mounted together.
 */
#include "engine/engine_components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vignette.h"
#include "engine/scene/component_type.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"

namespace grubbin {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // Drawing
  registry.Add<Camera, ClipRect, Light, Lighting, ShadowCaster, SpriteRenderer, Vignette>();

  // Text and skeletons
  registry.Add<Skeleton, Text>();

  // Physics and sound
  registry.Add<Body, BoxCollider, CircleCollider, PolygonCollider, AudioSource, AudioListener>();
}

}  // namespace grubbin
