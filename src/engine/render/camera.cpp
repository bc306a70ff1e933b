#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"

namespace grubbin {
namespace {

Ref<Camera> FindCamera(bool isInterface) {
  for (Camera* camera : Roster<Camera>::Members()) {
    if (camera->isInterface == isInterface) return camera;
  }
  // While a scene is being created, others ask for the camera before its own hooks have run.
  for (const Ref<Camera>& camera : Stage::FindAllOfType<Camera>()) {
    if (camera->IsEnabled() && camera->isInterface == isInterface) return camera;
  }
  return {};
}

}  // namespace

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize);
  fields("isInterface", isInterface);
  fields("backgroundColor", backgroundColor);
}

Ref<Camera> Camera::Main() { return FindCamera(false); }

Ref<Camera> Camera::ForInterface() { return FindCamera(true); }

Ref<Camera> Camera::ForLayer(int layer) {
  const Ref<Camera> interface = layer == kInterfaceLayer ? ForInterface() : nullptr;
  return interface ? interface : Main();
}

float Camera::Aspect() const { return Screen::Aspect(); }

float Camera::InterfaceStretch() { return std::max(1.0f, kNarrowestAspect / Screen::Aspect()); }

// Only enabled cameras count: a camera that is not drawing yet draws nothing over this one.
bool Camera::DrawsInterface() const {
  if (isInterface) return true;
  const auto& cameras = Roster<Camera>::Members();
  return std::ranges::none_of(cameras, [](const Camera* camera) { return camera->isInterface; });
}

Vec2 Camera::HalfSize() const {
  // The wide shapes, which are most, skip the look for an interface camera.
  const float stretch = InterfaceStretch();
  const float height = stretch > 1 && DrawsInterface() ? orthographicSize * stretch : orthographicSize;
  return {height * Aspect(), height};
}

Rect Camera::View() const { return Rect::Around(GetNode().Position(), 2.0f * HalfSize()); }

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  return GetNode().Position() + (2.0f * pixel / Screen::Size() - 1.0f) * HalfSize();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return ((point - GetNode().Position()) / HalfSize() + 1.0f) / 2.0f * Screen::Size();
}

}  // namespace grubbin
