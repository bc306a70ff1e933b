/*
 * Declares a door switch worked by weight, which overrides the base class's questions about its
 * state and its group.
 */
#pragma once

#include "chamber_objects/door_switch.h"

namespace grubbin {

/// Is pressed while a poop of any kind stands on it.
class TileObject_FloorButton : public DoorSwitch {
 public:
  void Describe(Fields& fields) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  void SetVisible(bool visible, bool visibleOnScreen = true) override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;
  void UpdateState() override;

  // Stored with the chamber.
  bool autoSendBackPoopsEnabled = true;
  Ref<SpriteRenderer> buttonOnSpriteRenderer;
  Ref<SpriteRenderer> buttonOffSpriteRenderer;

 private:
  std::vector<Ref<DoorSwitch>> AllOfMyKind() const override;
  bool IsHeldDown() const override;
  // The option can only forbid: with it on, the base class still decides.
  bool SendsPoopsBack() const override { return autoSendBackPoopsEnabled && DoorSwitch::SendsPoopsBack(); }
};

}  // namespace grubbin
