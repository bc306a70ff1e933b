#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace grubbin {

class BigParticle;
class Node;

/// Destroys the node of each component that is still there, and empties the list.
template <class T>
void DestroyAll(std::vector<Ref<T>>& components) {
  for (const Ref<T>& component : std::exchange(components, {})) {
    if (component) component->GetNode().Destroy();
  }
}

/// One spark of the interface, in one of its two colours. None while there are no particles.
Ref<BigParticle> SparkAt(Vec2 position);
Ref<BigParticle> SparkAround(Vec2 position, float radius);
Ref<BigParticle> SparkInRect(Vec2 position, Vec2 halfSize);

/// Activates a card and lets it spring from nothing to just under its full size.
Sequence GrowInSequence(Ref<Node> card, float time);

/// Sparks that a screen has made, so that it can put them out when it closes.
class SparkList {
 public:
  void Add(Ref<BigParticle> spark);
  void FinishAll();

  /// Twinkles along the outline of `frame` until it is stopped. The list must outlive the sequence.
  Sequence FrameSequence(Rect frame, float jitter);

 private:
  std::vector<Ref<BigParticle>> sparks_;
};

}  // namespace grubbin
