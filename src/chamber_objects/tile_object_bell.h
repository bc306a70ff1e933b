#pragma once

#include "chamber_objects/door_switch.h"

namespace grubbin {

/// Is pressed while it rings, and only a mushroom poop's cap rings it. It falls when its group is complete.
class TileObject_Bell : public DoorSwitch {
 public:
  void Describe(Fields& fields) override;
  bool CanSendPoopOnMe(Ref<TileObject> poop) override;
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  void UpdateState() override;

  float bellTime = 5;
  Ref<Node> bellMesh;
  Ref<SpriteRenderer> bellSpriteRenderer;
  Ref<SpriteRenderer> bellBrokenSpriteRenderer;

 private:
  std::vector<Ref<DoorSwitch>> AllOfMyKind() const override;
  bool IsHeldDown() const override { return ringing_; }
  Sequence RingSequence();
  Sequence FallSequence();

  SequenceHandle ring_;
  /// Stays set through the fall.
  bool ringing_ = false;
};

}  // namespace grubbin
