#pragma once

#include <string>

#include "core/pool_element_behaviour.h"
#include "engine/base/color.h"

namespace grubbin {

class Sprite;
class SpriteRenderer;
class Text;

/// One message line. It fades in, ages only during visible play, fades out and goes back to its pool.
class MessageTextInfo : public PoolElementBehaviour {
 public:
  enum class TextInfoType { AddItem, RemoveItem, NewQuest, UpdatedQuest, Info };

  /// How long a line takes to move one place along the stack.
  static constexpr float kMoveTime = 0.3f;

  void Describe(Fields& fields) override;
  void OnCreated() override;

  /// A line that is alive already begins its life anew. A new one may wait before it fades in.
  void StartWith(TextInfoType type, const Sprite& icon, std::string text, float lifeTime, Color textColor,
                 float fadeInDelay = 0);
  /// Lets it fade out at its next step.
  void EndLife() { lifeLeft_ = -1; }

  void SetVisible(bool visible);
  void SetAlpha(float alpha);
  /// The newest line, index 0, is placed at once; the others glide there from their last place.
  void SetNewAndMovePosition(int index, Vec2 target, float targetScale);
  void SetPosition(Vec2 target);

  Ref<Text> textMesh;
  Ref<SpriteRenderer> iconRenderer;

  Color color{1, 1, 1, 0};
  float additionalAlpha = 0;
  TextInfoType textInfoType = TextInfoType::AddItem;
  std::string itemId;
  int itemCount = 0;

 private:
  Sequence ExistenceSequence(float lifeTime, float fadeInDelay);
  Sequence FadeInSequence(float delay);
  Sequence FadeOutSequence();
  void OnPutBack();

  SequenceHandle existence_;
  SequenceHandle fadeIn_;
  SequenceHandle move_;
  Vec2 target_{0};
  float targetScale_ = 1;
  bool existanceInProgress_ = false;
  bool fadeOutInProgress_ = false;
  float startLife_ = 0;
  float lifeLeft_ = 0;
};

}  // namespace grubbin
