/*
 * Implements what renderers share: the authored fields, world bounds, the camera test, values set
 * by name, and two walks over a subtree. Bounds and visibility are worked out from the node at
 * each call, so there is no stored box to refresh. SetPreloadWithScene writes the flag that
 * PreloadPictures reads, so it takes effect only on later passes.
 */
#include "engine/render/renderer.h"

#include "engine/base/problems.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/picture_cache.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

// Gives a pointer to member, so that one lookup serves both setter and getter. Null means that the
// name was unknown and has already been reported.
float Renderer::* MaterialFloat(const Renderer& renderer, std::string_view name) {
  if (name == "_Hurted") return &Renderer::hurted;
  if (name == "_Progress") return &Renderer::progress;
  ReportProblem("{}: there is no material value '{}'", renderer.GetNode().Path(), name);
  return nullptr;
}

}  // namespace

void Renderer::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
  fields("color", color);
  fields("hurted", hurted);
  fields("progress", progress);
  fields("unlit", unlit);
  fields("additive", additive);
}

Rect Renderer::Bounds() const { return GetNode().WorldTransform().Bounds(LocalBounds()); }

bool Renderer::IsVisibleToCamera() const {
  if (!IsActiveAndEnabled()) return false;
  const Ref<Camera> camera = Camera::ForLayer(GetNode().Layer());
  // A layer without a camera counts as out of view.
  return camera && Bounds().Overlaps(camera->View());
}

void Renderer::SetFloat(std::string_view name, float value) {
  if (const auto field = MaterialFloat(*this, name)) this->*field = value;
}

float Renderer::GetFloat(std::string_view name) const {
  const auto field = MaterialFloat(*this, name);
  // An unknown name reads as 0.
  return field ? this->*field : 0;
}

void Renderer::SetSortingLayer(std::string_view name) {
  const auto layer = EnumFromName<SortingLayer>(name);
  if (!layer) return ReportProblem("{}: there is no sorting layer '{}'", GetNode().Path(), name);
  sortingLayer = *layer;
}

void PreloadPictures(const Node& root) {
  for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) {
    if (!renderer->preloadWithScene) continue;
    const Node& node = renderer->GetNode();
    // Held in a named local so that it lives until after Preload below; a discarded temporary
    // would be gone before that call.
    const auto onInterface = Picture::PreloadForInterface(node.Layer() == kInterfaceLayer && renderer->ShowsStill() &&
                                                          PictureCache::MayLieOnPixels(node.WorldTransform()));
    renderer->Preload();
  }
}

void SetPreloadWithScene(const Node& root, bool withScene) {
  for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) renderer->preloadWithScene = withScene;
}

}  // namespace grubbin
