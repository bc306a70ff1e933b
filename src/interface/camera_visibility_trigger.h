#pragma once

#include "engine/scene/node.h"

namespace grubbin {

class BoxCollider;
class Collider;

/// Tells tile objects when they come near the view or leave it, so that only those near it are animated.
class CameraVisibilityTrigger : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnScreenResized() override { FitToView(); }

  /// Its size counts in views.
  Ref<BoxCollider> triggerCollider;

 private:
  void FitToView();
  void OnEnter(Collider& other);
  void OnExit(Collider& other);
};

}  // namespace grubbin
