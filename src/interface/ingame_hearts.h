#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace grubbin {

class InterfaceAttachTo;
class SpriteRenderer;

/// The hero's health as a row of sockets between two end caps, each with a whole, a half or no heart.
class IngameHearts : public Component {
 public:
  struct ScaleWithHeartsNumber {
    void Describe(Fields& fields);

    int number = 0;
    float scale = 1;
  };
  using Pieces = std::vector<Ref<SpriteRenderer>>;

  void Describe(Fields& fields) override;
  void OnCreated() override;

  /// `maxHP` counts whole hearts.
  void SetHPIndicatorTo(int halves, int maxHP);
  void UpdateScale(int number);
  static void ClearSpriteRendererList(Pieces& list);
  Ref<SpriteRenderer> CreateFromTemplate(Ref<SpriteRenderer> pieceTemplate, int idx, Vec3 offset, bool flipX = false);

  Ref<SpriteRenderer> heartTemplate;
  Ref<SpriteRenderer> heartHalfTemplate;
  Ref<SpriteRenderer> socketTemplate;
  Ref<SpriteRenderer> jointTemplate;
  Ref<SpriteRenderer> end1;
  Ref<SpriteRenderer> end2;
  Ref<InterfaceAttachTo> attachTo;
  float width = 0.7f;
  std::vector<ScaleWithHeartsNumber> scaleWithHeartsNumber;

  Pieces hearts;
  Pieces heartHalves;
  Pieces sockets;
  Pieces joints;

 private:
  void Rebuild(int maxHP);
};

}  // namespace grubbin
