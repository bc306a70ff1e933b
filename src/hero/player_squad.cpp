/*
 * Keeps the hero's poops in order, hands each member its place in the formation, and opens the
 * portal that takes him to another chamber or scene. Members stay sorted in myPoops, where a
 * member's index, together with the member count, picks its slot; summoned ones are kept in a list
 * of their own and get no slot. Formation must take its transform from the hero before slots are
 * read, which both Move methods do first.
 */
#include "engine/base/random.h"
#include "hero/formation.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/tile_object_start_exit.h"
#include "world/tiles_pathfinding.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kStepBetweenHandOuts = 0.1f;
constexpr std::string_view kPortalToken = "portal";
constexpr float kPortalOpeningTime = 0.8f;
constexpr float kPortalClosingTime = 0.6f;

}  // namespace

void Player::AddPoop(Ref<Poop> poop) {
  if (poop->poopSummonedAndNotInFormation) {
    poopsSummoned.push_back(poop);
  } else {
    const auto priorityOf = [](const Ref<Poop>& member) { return member->sortPriority; };
    // Goes in behind members of equal priority: among 1, 2, 2, 3 a new 2 lands at index 3, so the
    // earlier ones keep their order.
    myPoops.insert(std::ranges::upper_bound(myPoops, poop->sortPriority, {}, priorityOf), poop);
    ++myPoopsDictionary_[poop->elementId];
  }
  IngamePoopsPanel::Instance()->RefreshNumbersWith(poop->basePoop);
}

void Player::RemovePoop(Ref<Poop> poop) {
  RemoveFirst(poopsSummoned, poop);
  // Only a member lowers the count, as AddPoop does not count the summoned ones.
  if (RemoveFirst(myPoops, poop)) --myPoopsDictionary_[poop->elementId];
  IngamePoopsPanel::Instance()->RefreshNumbersWith(poop);
}

int Player::GetPoopNumber(Ref<Poop> kind) const {
  // Looks one upgrade ahead and no further: 3 of the kind and 2 of its upgraded form give 5.
  const int upgraded = kind->afterUpgradePoop ? myPoopsDictionary_.Get(kind->afterUpgradePoop->elementId) : 0;
  return myPoopsDictionary_.Get(kind->elementId) + upgraded;
}

std::vector<Ref<Poop>> Player::GetAllPoops() const {
  std::vector<Ref<Poop>> all = myPoops;
  all.insert(all.end(), poopsSummoned.begin(), poopsSummoned.end());
  return all;
}

void Player::UpdateSquadSlots() {
  // Measured from the last hand-out, not the last call, so small steps add up: at 0.04 a call in
  // one direction, the third, at 0.12, moves the squad.
  if (Distance(GetPosition(), fartFormationPosition_) <= kStepBetweenHandOuts) return;
  MoveAllMyPoopsToFormationsPoints();
  fartFormationPosition_ = GetPosition();
}

void Player::MoveAllMyPoopsToFormationsPoints(Poop::State changeStateTo) {
  Formation::Instance()->SetTransformFromPlayerAnus();
  // Walks a copy, so that the loop holds even if myPoops changes on the way; SendToSlot looks the
  // index up afresh and skips whoever has left.
  for (const Ref<Poop>& poop : Snapshot(myPoops)) SendToSlot(poop, changeStateTo);
}

void Player::MoveMyPoopToFormationPoint(Ref<Poop> poop, Poop::State changeStateTo) {
  Formation::Instance()->SetTransformFromPlayerAnus();
  SendToSlot(poop, changeStateTo);
}

void Player::SendToSlot(Ref<Poop> poop, Poop::State changeStateTo) {
  const int index = IndexOf(myPoops, poop);
  if (index < 0) return;
  poop->SetTargetPointTransform(Formation::Instance()->GetTransformInFormation(index, Count(myPoops)), changeStateTo);
}

std::vector<Ref<Tile>> Player::GetTilesAround() const {
  // Inside a blocking cell, or off the ground for a moment, he is counted where he last stood, as a walk from there
  // takes him back.
  Ref<Tile> home = GetFreeTileUnder();
  if (!home) home = playerTileParent ? playerTileParent : playerTileParentOld;
  if (!home) return {};
  const Vec2i centre = home->GetCell();
  std::vector<Ref<Tile>> tiles;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(centre + Vec2i(dx, dy));
      if (!tile || tile == home || tile->IsBlocker()) continue;
      // A free neighbour can still lie behind a wall, so it counts only if a path from home gets
      // there.
      if (TilesPathfinding::GetTiledPath(home, tile).targetAchieved) tiles.push_back(tile);
    }
  }
  // With this fallback the result is empty only when he has no home tile at all.
  if (tiles.empty()) tiles.push_back(home);
  return tiles;
}

void Player::StartCreatePortalSequence(std::string_view destination) {
  // The sequence can outlive this call, so it gets a string of its own rather than the caller's
  // view.
  Start(CreatePortalSequence(std::string(destination)));
}

Sequence Player::CreatePortalSequence(std::string destination) {
  // Chosen and made before anything is held, so that a hero with no ground at all, or a portal that cannot be made,
  // leaves him as he was.
  const std::vector<Ref<Tile>> tiles = GetTilesAround();
  if (tiles.empty()) {
    LogError("There is no tile to open a portal on.");
    co_return;
  }
  const Vec2i cell = Random::Pick(tiles)->GetCell();
  const auto portal = World::Instance()->CreateTileObjectIngame(cell.x, cell.y, kTownfartId).As<TileObject_StartExit>();
  if (!portal) co_return;
  PlayerStopMove(true);
  controls_->SetIgnoreInputBlockersForMoving(true);
  AddInputAndPauseBlocker(kPortalToken);

  if (QuestManager::IsCurrent(QuestId::kUseKey)) {
    portal->changeSceneOnExit = "outro_1";
    ConsumeItem("Items/KeySamronGateKey1", 1, false);
  } else {
    portal->nextChamberName = destination;
  }
  portal->PlaySoundOpen();

  co_await Seconds(kPortalOpeningTime);
  co_await portal->Start(portal->ExitSequence());
  co_await Seconds(kPortalClosingTime);
  RemoveInputAndPauseBlocker(kPortalToken);
  // He is only still here if he died on the way in, and then pauses have to work again.
  if (playerDead) controls_->SetIgnoreInputBlockersForMoving(false);
}

}  // namespace grubbin
