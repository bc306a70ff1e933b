#pragma once

#include "engine/render/sprite.h"
#include "world/state_machine_tile_object.h"

namespace grubbin {

/// A plant that poops harvest by beating it. It grows back in some minutes, or as soon as its chamber is built again.
class TileObject_ItemTree : public StateMachineTileObject {
 public:
  GRUBBIN_STATES(State, Idle, Regeneration, Dead);
  GRUBBIN_BIND_STATES(State);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  bool CanSendPoopOnMe(Ref<TileObject>) override { return canSendPoopsOnMe && GetState() == State::Idle; }
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

  void Regenerate(bool withAnimation);

  void Idle_Enter();
  void Regeneration_Enter();
  void Regeneration_Update();
  void Dead_Enter();

  Vec2 timeToRegenerationRange{300, 600};
  Sprite spriteFullTree;
  Sprite spriteEmptyTree;

 private:
  float timer_ = -1;
};

class TileObject_MushroomTree : public TileObject_ItemTree {
 public:
  GRUBBIN_BIND_STATES(State, Idle_Enter, Regeneration_Enter, Regeneration_Update, Dead_Enter);
};

}  // namespace grubbin
