/*
 * Stages a summoned helper's visit: the base entrance, a hole, ten seconds of gameplay and then
 * the state that takes him away again.
 */
#include "hero/poops/poop_rufus.h"

#include "core/globals.h"
#include "interface/particles_manager.h"

namespace grubbin {

Sequence Poop_Rufus::Summoned_Enter() {
  constexpr float kStay = 10;
  co_await Poop::Summoned_Enter();
  LeaveHole();
  co_await Globals::WaitForGameplaySeconds(this, kStay);
  ChangeState(State::SummonedDisappear);
}

Sequence Poop_Rufus::SummonedDisappear_Enter() {
  // Awaited first, so the second hole appears only when the base sequence has finished.
  co_await Poop::SummonedDisappear_Enter();
  LeaveHole();
}

void Poop_Rufus::Attacking_Enter() {
  Poop::Attacking_Enter();
  StartLunges();
}

void Poop_Rufus::LeaveHole() const {
  constexpr Vec3 kJustBehind{0, 0, 0.01f};
  ParticlesManager::Instance()->CreateParticleAt("Particles/GroundHole", GetNode().Position3() + kJustBehind);
}

}  // namespace grubbin
