/*
 * Turns the present scene into one frame. Paint first settles which pictures are loaded, then
 * starts the drawer with the background colour, computes the light and draws the world, and last
 * draws the interface camera's view over it, unlit. Each of these passes gathers the visible
 * renderers, sorts them, turns them into quads and hands them to the drawer. PaintOffscreen takes
 * the same path into a framebuffer that is kept for later frames of the same size, and Photograph
 * reads that framebuffer back and discards it.
 */
#include "engine/render/painter.h"

#include <epoxy/gl.h>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/vignette.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"

namespace grubbin {
namespace {

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void GatherLights(LightSetup& setup, Rect view) {
  Rect reach = view;
  for (const Light* light : Roster<Light>::Members()) {
    const Rect bounds = light->Bounds();
    if (!bounds.Overlaps(view)) continue;
    setup.lights.push_back({bounds, Rgb(light->color) * light->color.a * light->intensity, light->castsShadows});
    // A light that reaches in from outside the view can bring the shadow of a caster that is
    // itself outside. With a view from x 0 to 10 and a light from 8 to 16, casters count up to 16,
    // such as one at 11, between the light's centre at 12 and the view.
    reach = reach.Union(bounds);
  }
  if (setup.lights.empty()) return;
  for (const ShadowCaster* caster : Roster<ShadowCaster>::Members()) {
    if (const Rect bounds = caster->Bounds(); bounds.Overlaps(reach)) setup.casters.push_back(bounds);
  }
}

// None when the world shows in its plain colours.
std::optional<LightSetup> LightFor(const Camera& camera, Rect view, bool withVignette) {
  const auto lighting = camera.GetNode().GetComponent<Lighting>();
  const auto vignette = camera.GetNode().GetComponent<Vignette>();
  std::optional<LightSetup> setup;
  if (lighting && lighting->IsEnabled()) {
    setup.emplace().ambient = Rgb(lighting->ambientColor);
    GatherLights(*setup, view);
  }
  if (withVignette && vignette && vignette->IsEnabled()) {
    // A vignette alone still needs a setup; its default ambient of 1 keeps the colours plain apart
    // from the darkened edges.
    if (!setup) setup.emplace();
    setup->vignette = Clamp01(vignette->VignettePower / Vignette::kMaxPower);
  }
  return setup;
}

}  // namespace

// Takes the drawing, in place of the window, for as long as it lives.
class Painter::Framebuffer {
 public:
  Framebuffer(int width, int height) : target_(width, height) {
    glGenFramebuffers(1, &id_);
    // The framebuffer stays bound after construction, and both IsUsable and Read act on whichever
    // one is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.Id(), 0);
    // The drawer leaves out what opaque pictures hide by its depth, as in a window.
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  ~Framebuffer() {
    // Deleting the framebuffer that is bound returns the binding to 0, the window's own.
    glDeleteFramebuffers(1, &id_);
    glDeleteRenderbuffers(1, &depth_);
  }

  Vec2i Size() const { return {target_.Width(), target_.Height()}; }
  bool IsUsable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

  Image Read() const {
    Image image(target_.Width(), target_.Height());
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
  }

 private:
  GlTexture target_;
  GLuint id_ = 0;
  GLuint depth_ = 0;
};

Painter::Painter(PictureCache::MissingCopies missing) : pictures_(missing) {}

// Defined here because destroying the unique_ptr needs the complete Framebuffer type.
Painter::~Painter() = default;

void Painter::Paint(Rect viewport, const Shot& shot) {
  viewportHeight_ = viewport.Size().y;
  PreparePictures(viewport.Size().y / (2 * Camera::kBaseSize));
  const Ref<Camera> main = Camera::Main();
  const Ref<Camera> interface = Camera::ForInterface();
  drawer_.Begin(viewport, shot.background.value_or(main ? main->backgroundColor : kBlack));

  if (main || shot.view) {
    const Rect view = shot.view ? *shot.view : main->View();
    const auto light = main && shot.lit ? LightFor(*main, view, !shot.view) : std::nullopt;
    if (light) {
      lightMap_.Compute(*light, view);
      drawer_.SetLight(lightMap_, view);
    }
    DrawView(view, interface ? Layers::World : Layers::All, light.has_value());
  }
  if (interface && !shot.view) DrawView(interface->View(), Layers::Interface, false);
}

void Painter::PaintOffscreen(int width, int height, const Shot& shot) {
  // On a change of size, the new framebuffer binds itself before the assignment destroys the old
  // one, so the new binding survives.
  if (!offscreen_ || offscreen_->Size() != Vec2i(width, height))
    offscreen_ = std::make_unique<Framebuffer>(width, height);
  if (!offscreen_->IsUsable()) throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {}", width, height));
  const Vec2 size(width, height);
  Paint(shot.view ? Rect{Vec2(0), size} : Screen::FitInto(size), shot);
  glFinish();
}

Image Painter::Photograph(int width, int height, const Shot& shot) {
  // So that a photograph of a window shows no copy standing in for another.
  const auto waits = pictures_.MakeMissingCopies(PictureCache::MissingCopies::MadeAtOnce);
  PaintOffscreen(width, height, shot);
  // The framebuffer lives until its image has been read and is then destroyed; the next offscreen
  // paint makes and binds a fresh one.
  return std::exchange(offscreen_, nullptr)->Read();
}

void Painter::PreparePictures(float screenDensity) {
  pictures_.BeginFrame(screenDensity);
  const bool newScene = std::exchange(sceneLoads_, Stage::LoadCount()) != Stage::LoadCount();
  // TakeSceneAgain comes first so that it always runs and clears its flag. Behind a true newScene
  // it would be skipped, and the next frame would run a second batch.
  const bool newBatch = Picture::TakeSceneAgain() || newScene;
  if (newBatch) {
    for (const Ref<Node>& node : Stage::TopNodes()) PreloadPictures(*node);
  }
  const std::vector<Picture::PreloadRequest> requests = Picture::TakePreloadRequests();
  if (newBatch) {
    pictures_.ReleaseUnused(requests, newScene ? PictureCache::Atlas::Drop : PictureCache::Atlas::KeepAsked);
    drawer_.ReleaseDeletedTextures();
  }
  pictures_.Preload(requests);
  if (newBatch) {
    Picture::RestFiles();
    // What a batch's drawing and parsing freed would otherwise stay with the game, in malloc's arenas, until the next
    // scene: about 2 MiB in the town.
    Resources::ReturnFreedMemory();
  }
  if (const auto ahead = Picture::TakeAheadRequests()) pictures_.PrepareAhead(*ahead);
}

void Painter::Gather(Rect view, Layers layers) {
  sorted_.clear();
  for (const Renderer* renderer : Roster<Renderer>::Members()) {
    const Node& node = renderer->GetNode();
    // A renderer passes when being on the interface layer agrees with this being the interface
    // pass.
    if (layers != Layers::All && (node.Layer() == kInterfaceLayer) != (layers == Layers::Interface)) continue;
    if (renderer->color.a <= 0 || !renderer->Bounds().Overlaps(view)) continue;
    const float depth = node.Depth();
    // NaN would break the strict order that the sort relies on, so it counts as 0. Negating puts
    // greater depths first: 5 becomes -5 and comes before 2, which becomes -2.
    sorted_.push_back({renderer->sortingLayer, renderer->sortingOrder, std::isnan(depth) ? 0 : -depth,
                       renderer->CreationOrder(), renderer});
  }
  // Creation order comes last to settle ties, since this sort does not keep equal entries in their
  // earlier order.
  std::ranges::sort(sorted_, {}, [](const SortedRenderer& entry) {
    return std::tie(entry.layer, entry.order, entry.nearness, entry.creation);
  });
}

void Painter::DrawView(Rect view, Layers layers, bool lit) {
  Gather(view, layers);
  // The interface camera never zooms, and the viewport starts at a whole pixel.
  const auto pixelsPerUnit =
      layers == Layers::Interface ? std::optional(viewportHeight_ / view.Size().y) : std::nullopt;
  // The second argument is the zoom: 1 for a view 2 * kBaseSize high, and 2 for one half as high.
  quads_.Begin(view, 2 * Camera::kBaseSize / view.Size().y, lit, pixelsPerUnit);
  for (const SortedRenderer& entry : sorted_) quads_.Append(*entry.renderer);
  quads_.DropHidden();
  drawer_.Draw(quads_, view);
}

}  // namespace grubbin
