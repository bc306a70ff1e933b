#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace grubbin {

class SpriteRenderer;
class TileObject;

/// The answer to a tap: a coloured mark under an object or on the ground. The cursor's also carries its aiming marks.
class SelectionMarker : public Component {
 public:
  enum class Type { Ground, TileObjectInteraction, TileObjectDestruct, Enemy, PoopSentToAttack, NotPossible };

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnDisabled() override { CancelMarker(); }

  void ShowUnderTileObjectWith(Type type);
  /// Only on a tile that allows it.
  void ShowOnGround();
  void CancelMarker();

  void ShowInteractionWithTileObject(Ref<TileObject> to);
  void HideInteractionWithTileObject();
  void ShowInteractionSendPoops(bool withDefaultCursor, bool withButtonIcon);
  void HideInteractionWithSendPoops(bool withDefaultCursor);
  void Hide();

  static Color GetColorForType(Type type);

  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> sendPoopsSpriteRenderer;
  Ref<SpriteRenderer> interactionTileObjectSpriteRenderer;
  Ref<SpriteRenderer> interactionSendPoopsSpriteRenderer;

  Vec2 defaultScale{1, 1};
  SequenceHandle animationSequence;

 private:
  Sequence UnderObjectSequence(Type type);
  Sequence GroundSequence();
  void ShowMark(Type type, Vec2 scale);
};

}  // namespace grubbin
