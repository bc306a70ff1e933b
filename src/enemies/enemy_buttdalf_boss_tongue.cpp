/*
 * Fights for a boss part that stays in place, by summoning spiders and raising spikes.
 * SummonButtraclerBossSequence fills two fixed slots, first from BeginFightSequence and later from
 * WalkAndAttack_Update, while a hurt starts SpikesSequence. Each sequence holds a flag that IsBusy
 * reads, so an update or a hurt does not start one of them while the other is running.
 * CollapseSequence takes the living spiders down with the tongue.
 */
#include "enemies/enemy_buttdalf_boss_tongue.h"

#include "chamber_objects/tile_object_trap_spikes.h"
#include "core/globals.h"
#include "enemies/bosses/enemy_buddalf_boss_head.h"
#include "enemies/enemy_buttcrawler_boss.h"
#include "enemies/patterns.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::array<std::string_view, 2> kSpiderPoints{"LeftButtcrawler", "RightButtcrawler"};
constexpr float kTimePerSpider = 3;
constexpr Vec2 kSpiderWebTime{1, 3};
constexpr Vec2 kSpiderChaseTime{3, 8};
constexpr float kTimeBeforeSpikes = 4;
constexpr float kSpikesTime = 10;

}  // namespace

Enemy_ButtdalfBossTongue::Enemy_ButtdalfBossTongue()
    : BossPart({.conversation = "wild_bossdalf_tongue",
                .deathToken = "tonguecamera",
                .deathShakeTime = 2.6f,
                .pauseAfterDrop = 3.5f,
                .transition = &Enemy_BuddalfBossHead::TongueDeadSequence},
               {.keenSight = KeenSight::Never, .hasOwnPace = false}) {}

bool Enemy_ButtdalfBossTongue::CanHurtTileObject(Ref<TileObject> target) {
  // Spike traps are left out because SpikeFieldSequence puts them around the tongue itself.
  return !target.As<TileObject_TrapSpikes>() && Enemy::CanHurtTileObject(target);
}

Sequence Enemy_ButtdalfBossTongue::RiseSequence() {
  StopFigure(true);
  co_await PlayThrough("summon");
}

Sequence Enemy_ButtdalfBossTongue::BeginFightSequence() {
  co_await SummonButtraclerBossSequence();
  ChangeState(State::ChamberPatrolIdle);
}

void Enemy_ButtdalfBossTongue::ChamberPatrolIdle_Enter() {
  StopAttackCycle();
  PlayLooped("idle");
  ChangeState(State::WalkAndAttack);
}

void Enemy_ButtdalfBossTongue::WalkAndAttack_Update() {
  // Runs again whenever the last round is over. With two living spiders the sequence finds no free
  // slot and ends without a wait.
  if (!IsBusy()) Start(SummonButtraclerBossSequence());
}

Sequence Enemy_ButtdalfBossTongue::SummonButtraclerBossSequence() {
  summonningButtcrawlersBossInProgress = true;
  // Dead spiders give up their slots first. If the left one died and the right one lives, slot 0
  // is filled anew, slot 1 is skipped, and the round takes 3 s instead of 6.
  for (auto& spider : summonedButtcrawlerBosses) {
    if (spider && spider->dead) spider = nullptr;
  }
  for (std::size_t slot = 0; slot < kSpiderPoints.size(); ++slot) {
    if (summonedButtcrawlerBosses[slot]) continue;
    summonedButtcrawlerBosses[slot] = SummonSpider(kSpiderPoints[slot]);
    co_await Seconds(kTimePerSpider);
    if (dead) co_return;
  }
  ChangeLoopedAnimationWith("idle");
  summonningButtcrawlersBossInProgress = false;
}

Ref<Enemy_ButtcrawlerBoss> Enemy_ButtdalfBossTongue::SummonSpider(std::string_view point) {
  PlaySound("summon_butts2");
  PlayLooped("summon_butts");
  const auto spider =
      World::Instance()
          ->CreateTileObjectIngame(GetHelperWith(point)->Position(), "Enemies/BossButtcrawlerSummonedByTongue")
          .As<Enemy_ButtcrawlerBoss>();
  AddActor(spider);
  // Replaces the spider's own totals, so the two seldom change phase together.
  spider->bulletTimeTotal = Globals::RandomFromTheRange(kSpiderWebTime);
  spider->chaseTimeTotal = Globals::RandomFromTheRange(kSpiderChaseTime);
  spider->summoned = true;
  return spider;
}

Sequence Enemy_ButtdalfBossTongue::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode,
                                                      std::string meta) {
  if (!IsBusy()) Start(SpikesSequence());
  // The hurt that starts the spikes still counts, and so do others in the 4 s of preparation.
  // After that they are dropped until the tongue has come up again.
  if (spikesInProgress && !spikesPrepareInProgress) return {};
  return Enemy::TileObjectHurtedBy(minusHp, perpetrator, silentMode, std::move(meta));
}

Sequence Enemy_ButtdalfBossTongue::SpikesSequence() {
  spikesInProgress = spikesPrepareInProgress = true;
  PlayLooped("attack");
  co_await Globals::WaitForGameplaySeconds(this, kTimeBeforeSpikes);
  // Death may have come during the wait, and then CollapseSequence plays the figure's animations.
  if (dead) co_return;
  spikesPrepareInProgress = false;
  co_await Globals::WaitForGameplaySeconds(this, PlayOnce("goes"));
  if (dead) co_return;

  co_await SpikeFieldSequence();
  if (!dead) co_await PlayThrough("comes");
  if (!dead) PlayLooped("idle");
  spikesInProgress = false;
}

Sequence Enemy_ButtdalfBossTongue::SpikeFieldSequence() {
  std::vector<Ref<TileObject>> traps;
  for (const Vec2i offset : SquareRing(0, 1)) {
    const Vec2 position = World::GetPositionFromTiled(GetCell() + offset);
    traps.push_back(World::Instance()->CreateTileObjectIngame(position, "Enemies/TrapSpikesMeat"));
  }
  co_await Globals::WaitForGameplaySeconds(this, kSpikesTime);
  // Dead is not asked before this loop, so the traps are taken away for a dead tongue too.
  for (const Ref<TileObject>& trap : traps) {
    if (trap) trap->DestroyTileObjectFromWorld();
  }
}

Sequence Enemy_ButtdalfBossTongue::CollapseSequence() {
  for (const auto& spider : summonedButtcrawlerBosses) {
    if (spider && !spider->dead) spider->Kill(this);
  }
  co_await PlayThrough("goes");
  StopFigure(false);
}

}  // namespace grubbin
