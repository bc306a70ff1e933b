#pragma once

#include <array>

#include "enemies/bosses/boss_part.h"

namespace grubbin {

class Enemy_ButtcrawlerBoss;

/// The last boss's third part. It never moves, keeps two spiders beside it, and answers a hurt by ducking under a field
/// of spikes.
class Enemy_ButtdalfBossTongue : public BossPart {
 public:
  GRUBBIN_BIND_STATES(State, Summon_Enter, Frozen_Enter, AwareOfTarget_Enter, AwareOfTarget_Update, Cooldown_Enter,
                      Cooldown_Update, Dead_Enter);

  Enemy_ButtdalfBossTongue();

  bool CanHurtTileObject(Ref<TileObject> target) override;
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;

  void ChamberPatrolIdle_Enter() override;
  void WalkAndAttack_Update() override;

  /// Left and right.
  std::array<Ref<Enemy_ButtcrawlerBoss>, 2> summonedButtcrawlerBosses;
  bool spikesInProgress = false;
  /// The spikes are coming, but it can still be hurt.
  bool spikesPrepareInProgress = false;
  bool summonningButtcrawlersBossInProgress = false;

 private:
  Sequence RiseSequence() override;
  Sequence BeginFightSequence() override;
  Sequence CollapseSequence() override;

  bool IsBusy() const { return dead || spikesInProgress || summonningButtcrawlersBossInProgress; }
  Sequence SummonButtraclerBossSequence();
  Ref<Enemy_ButtcrawlerBoss> SummonSpider(std::string_view point);
  Sequence SpikesSequence();
  Sequence SpikeFieldSequence();
};

}  // namespace grubbin
