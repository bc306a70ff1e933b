#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class Renderer;
class SpriteRenderer;
class Text;

/// Pins an interface element to a corner of the screen or to another element, and gives it the pulse that draws
/// attention and the shake that refuses.
class InterfaceAttachTo : public Component {
 public:
  enum class AttachTo { None, SceneObject, LeftBottom, RightBottom, LeftTop, RightTop };

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override { AttachToSceneObject(); }
  void Update() override;
  void OnDisabled() override;
  void OnScreenResized() override { Place(); }

  /// Places an element that is pinned to a corner.
  void RefreshAttachment(bool fromAwake = false);
  /// Places one that follows another element.
  void AttachToSceneObject();
  /// Places it by its kind, for the present shape of the screen: a follower after what it follows.
  void Place();
  Vec3 GetOffset() const;
  Vec3 AddOffsetFromCalculatedTextWidthTo(Vec3 baseOffset) const;
  void SetVisibleRenderers(bool visible);

  /// The pulse.
  void SizeUpAttachSize();
  /// The shake.
  void ThrillAttachPosition();

  AttachTo attachTo = AttachTo::None;
  Ref<Node> attachToSceneObject;
  Vec3 offset;
  Ref<Text> calculateAdditionalOffsetXFromTextWidth;
  /// While this one is off, `alternativeOffset` counts.
  Ref<SpriteRenderer> alternativeOffsetOnDisabledSpriteRenderer;
  Vec3 alternativeOffset;
  std::vector<Ref<Renderer>> renderers;
  Ref<Node> sceneObjectToSizeUp;

  bool thrillInProgress = false;
  bool sizeupInProgress = false;

 private:
  Sequence SizeUpSequence();
  Sequence ThrillSequence();
  Vec2 PulseRest();
  void EndSizeUp();
  void EndThrill();
  void PlaceAt(Vec3 position);
  Node& SizeUpTarget() const;
  bool IsWatchedSpriteOn() const;

  bool oldAlternativeSpriteRendererEnabled_ = true;
  Vec2 restScale_;
  /// What the pulse last made of the rest scale.
  Vec2 pulsedScale_;
  Vec2 restPosition_;
};

}  // namespace grubbin
