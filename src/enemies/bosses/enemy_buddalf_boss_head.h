#pragma once

#include <string_view>

#include "enemies/enemy.h"

namespace grubbin {

class BossPart;
class Character_ButtdalfAfterBoss;
class Quest;
class TileObject_Helper;
class TileObject_StartExit;

/// What the last boss has besides its head and its fighting parts. It only shows its figure.
class BossScenery : public Enemy {
 public:
  /// Generation lets poops be sent at every live enemy, and a pad would aim at these.
  bool CanSendPoopOnMe(Ref<TileObject> poop) override { return canBeHurt && Enemy::CanSendPoopOnMe(poop); }
};

class Enemy_BuddalfBossIntestine : public BossScenery {
 public:
  GRUBBIN_BIND_STATES(State);
};

class Enemy_BuddalfBossLeg : public BossScenery {
 public:
  GRUBBIN_BIND_STATES(State);
};

/// The last boss's head. It never attacks, but directs the fight: it sends out the ear, the eye and the tongue, loses a
/// third of its hit points with each, and in the end spits the wizard out and opens the way.
class Enemy_BuddalfBossHead : public BossScenery {
 public:
  GRUBBIN_BIND_STATES(State);

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnThisEnemyAwake() override;
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  Sequence DeadGutsDropping(Vec2) override { return {}; }

  void AwareOfTarget_Enter() override;

  // A part runs these when it dies.
  Sequence EarDeadSequence();
  Sequence EyeDeadSequence();
  Sequence TongueDeadSequence();
  Sequence EarEyeTongueGutsDropping(Vec2 pos);

  /// How far the camera zooms out in its cut-scenes.
  float orthoInCutscene = 3.6f;

  Ref<Quest> questFindButtdalf;
  Ref<TileObject_Helper> appearTriggerHelper;
  Ref<TileObject_StartExit> exit;
  bool appearDone = false;

 private:
  struct Phase;

  void OnGeneratedDelegate();
  void OnUpdateDelegate();
  void OpenWayOut();
  void LoseAThird();
  Sequence AppearSequence();
  Sequence TransitionSequence(const Phase* phase);
  Sequence ShowHeadSequence(float orthoReturnSpeed, bool easeIn);
  Sequence SendOutPartSequence(const Phase* phase);
  Sequence ButtdalfFall(Ref<Character_ButtdalfAfterBoss> wizard);

  /// The last hurt then leaves the death to the cut-scene.
  bool finaleInProgress_ = false;
};

}  // namespace grubbin
