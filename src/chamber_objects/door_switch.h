#pragma once

#include <string>
#include <vector>

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

class TileObject_FloorPoopstatue;

/// What floor buttons and bells share. When all of one kind with the same `myButtonId` are pressed at once, they lock
/// for good, which is their death, and the door statues with that id open.
class DoorSwitch : public TileObject_Enviroment {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  bool CanSendPoopOnMe(Ref<TileObject> poop) override;
  void AddPoopAttacking(Ref<Poop> poop) override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  virtual void UpdateState() = 0;

  std::string myButtonId;

  /// As of its last frame on the screen.
  bool pressedDown = false;

 protected:
  virtual std::vector<Ref<DoorSwitch>> AllOfMyKind() const = 0;
  virtual bool IsHeldDown() const = 0;
  virtual bool SendsPoopsBack() const;

  /// Set on all members at once, whereas a bell takes a while to die.
  bool groupCompleted_ = false;

 private:
  void JoinGroup();
  void OnVisibleUpdate();
  Sequence AllPressedSequence();
  void OpenStatues(DeathOptions options);

  std::vector<Ref<TileObject_FloorPoopstatue>> statues_;
  /// This one included.
  std::vector<Ref<DoorSwitch>> group_;
  float pressingTimer_ = -1;
};

}  // namespace grubbin
