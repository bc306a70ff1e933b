/*
 * Settles at generation whether the egg is there at all, and later plays the hatching that puts
 * the boss in its place. The gate waits for HatchBossSequence and hands itself over, so that the
 * boss's death reports back to it.
 */
#include "world/tile_object_boss_buttcrawler_egg.h"

#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/tile_object_exit_gate_with_keys.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kStillTime = 0.3f;
constexpr float kFirstStirTime = 1.5f;
constexpr float kLongShakeTime = 1;
constexpr float kLongShakeDegrees = 4.6f;
constexpr float kLongShakeFrequency = 60;
constexpr float kBossEntranceTime = 1.2f;

}  // namespace

void TileObject_BossButtcrawlerEgg::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &TileObject_BossButtcrawlerEgg::OnGeneratedDelegate);
}

void TileObject_BossButtcrawlerEgg::OnGeneratedDelegate() {
  const auto gate = World::Instance()->GetTileObjectWith<TileObject_ExitGateWithKeys>();
  // Without a gate only the quest decides. With one, a recorded kill keeps the egg away even while
  // the quest is still current.
  dead = (gate && gate->IsBossbuttcrawlerKilled()) || !QuestManager::IsCurrent(QuestId::kTalkWithGate);
  if (!dead) return;
  SetVisible(false);
  SetEnable(false);
}

Sequence TileObject_BossButtcrawlerEgg::HatchBossSequence(Ref<TileObject_ExitGateWithKeys> gate) {
  AddActor(this);
  co_await Seconds(kStillTime);
  PlaySound("thrill");
  StartThrillingOnHurt();
  co_await Seconds(kFirstStirTime);
  PlaySound("thrill");
  StartThrilling(kLongShakeTime, kLongShakeDegrees, kLongShakeFrequency, -1, &GetNode());
  co_await Seconds(kLongShakeTime);

  // The sequence goes on past the egg's death, since the boss still has to be made and tied to the
  // gate.
  Kill();
  const Ref<TileObject> boss = World::Instance()->CreateTileObjectIngame(GetHelperWith("BossAppearPoint")->Position(),
                                                                         "Enemies/BossButtcrawler");
  boss->onKilled.Add(gate.Get(), &TileObject_ExitGateWithKeys::OnBossKilled);
  boss->summoned = true;
  co_await Seconds(kBossEntranceTime);
  RemoveActor(this);
  gate->SetEnable(true);
}

}  // namespace grubbin
