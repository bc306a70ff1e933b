#pragma once

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// Stands on a floor button, and hides it until it is smashed.
class TileObject_StatueElfassBroken : public TileObject {
 public:
  void OnAwakeAndRegisterDelegates() override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

 private:
  void OnGeneratedDelegate();
  void ShowButton(bool shown);

  Ref<TileObject> buttonUnder_;
};

/// While the magic recipe is sought, it brings the slain enemies around it back whenever its chamber is entered.
class TileObject_StatueQueen : public TileObject_Enviroment {
 public:
  void OnEnviromentAwake() override;

 private:
  void ReviveGuards();
};

}  // namespace grubbin
