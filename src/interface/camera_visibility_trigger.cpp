/*
 * Scales a trigger box to the view, at creation and after a screen resize, and passes its enter
 * and exit events to the tile object that owns the other collider.
 */
#include "interface/camera_visibility_trigger.h"

#include "engine/physics/collider.h"
#include "engine/resources/fields.h"
#include "interface/camera_manager.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

// The tile object is looked for on the parent of the collider's node. Without a parent, or without
// that component on it, the result is null and both handlers ignore the collider.
Ref<TileObject> OwnerOf(const Collider& collider) {
  const auto parent = collider.GetNode().Parent();
  return parent ? parent->GetComponent<TileObject>() : nullptr;
}

}  // namespace

void CameraVisibilityTrigger::Describe(Fields& fields) { fields("triggerCollider", triggerCollider); }

void CameraVisibilityTrigger::OnCreated() {
  FitToView();
  triggerCollider->onTriggerEnter.Add(this, &CameraVisibilityTrigger::OnEnter);
  triggerCollider->onTriggerExit.Add(this, &CameraVisibilityTrigger::OnExit);
}

void CameraVisibilityTrigger::FitToView() {
  triggerCollider->GetNode().SetLocalScale(2.0f * CameraManager::WorldBaseHalfSize());
}

void CameraVisibilityTrigger::OnEnter(Collider& other) {
  if (const auto object = OwnerOf(other)) object->OnVisibleTileObject();
}

void CameraVisibilityTrigger::OnExit(Collider& other) {
  if (const auto object = OwnerOf(other)) object->OnNotVisibleTileObject();
}

}  // namespace grubbin
