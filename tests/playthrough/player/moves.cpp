// The scripted player's single moves: a step, a tap, or the next thing to do about what is in the way.
#include "chamber_objects/door_switch.h"
#include "chamber_objects/hazards/thorns.h"
#include "chamber_objects/tile_object_bell.h"
#include "chamber_objects/tile_object_effort_blocker.h"
#include "chamber_objects/tile_object_floor_poopstatue.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "playthrough/player/scripted_player.h"
#include "world/tile.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kTouchDistance = 1.8f;
/// It sends poops from no further than this, so that it is near when the loot falls.
constexpr float kCommandWalk = 5.5f;
constexpr float kTimeToCommand = 0.35f;
constexpr int kLongestHoldUp = 20 * kFramesPerSecond;
constexpr float kBreakOutDistance = 4;

bool CanWorkOn(Ref<Poop> poop, Ref<TileObject> target) {
  // Being a flyer matters only while the target is enabled; before that a poop that cannot attack
  // flyers will do.
  return target->CanSendPoopOnMe(poop) && (!target->isFlying || !target->IsEnable() || poop->canAttackFlying);
}

std::string_view RecipeNeededFor(Ref<TileObject> target) {
  if (target.As<TileObject_Bell>()) return "Recipe_Mushpoop";
  return target.As<TileObject_ThornsFirepoop>() ? "Recipe_Firepoop" : "Recipe_APoop";
}

}  // namespace

// Measures by the walk and not by the straight line. The limit itself still counts for the first
// find, but a later one has to be strictly nearer, so a tie stays with the earlier object: with a
// limit of 8, walks of 8, 8 and 5 pick the first, keep it, then take the third.
Ref<TileObject> ScriptedPlayer::Nearest(const std::function<bool(Ref<TileObject>)>& wanted, float longestWalk) const {
  Ref<TileObject> best;
  float bestWalk = longestWalk;
  for (const Ref<TileObject>& object : World::Instance()->tileObjectsOnTheMap) {
    if (!wanted(object)) continue;
    const float walk = survey_->WalkTo(object->GetActionPosition());
    if (best ? walk >= bestWalk : walk > bestWalk) continue;
    best = object;
    bestWalk = walk;
  }
  return best;
}

void ScriptedPlayer::Steer(Vec2 wish) {
  const Vec2 hero = game_.Hero()->GetPosition();
  // The clock starts afresh when he wants to stand or has come more than kBreakOutDistance from
  // where it started. Dodging to and fro inside that circle does not reset it, so after 20 seconds
  // he follows the wish through the danger until he is out of the circle.
  if (wish == Vec2(0) || Distance(hero, heldUpAt_) > kBreakOutDistance) {
    heldUpAt_ = hero;
    heldUpSince_ = frames_;
  }
  // Cornered for long enough, he runs for it.
  const bool dodges = habits.careful && frames_ - heldUpSince_ < kLongestHoldUp;
  hands_->Steer(dodges ? dangers_->SafestWay(wish) : wish);
}

// One step on the way, or one step at what closes it. StepToBreak and StepToOpen come back here
// for their own walks, so each call goes down to a single action.
void ScriptedPlayer::StepTowards(Vec2 place) {
  const std::optional<Survey::Way> way = survey_->WayTo(place);
  if (!way) {
    Intend(fmt::format("find a way to ({:.1f}, {:.1f})", place.x, place.y));
    return Steer(Vec2(0));
  }
  // Has to come before the general case, which would send poops at the door instead of working its
  // switches.
  if (const auto door = way->obstacle.As<TileObject_FloorPoopstatue>()) return StepToOpen(door);
  way->obstacle ? StepToBreak(way->obstacle) : Steer(way->next - game_.Hero()->GetPosition());
}

void ScriptedPlayer::StepToTouch(Ref<TileObject> object) {
  const Vec2 place = object->GetActionPosition();
  const Vec2 hero = game_.Hero()->GetPosition();
  const bool there = std::min(Distance(hero, place), Distance(hero, object->GetPosition())) < kTouchDistance;
  // A walk of zero counts as having arrived even if the distance says otherwise, since walking
  // could bring him no nearer.
  if (!there && survey_->WalkTo(place) > 0) return StepTowards(place);
  hands_->Touch(object);
  // Touching may make the hero move by himself. This waits until that is over or something takes
  // the controls, and after two seconds it goes on regardless.
  std::ignore = game_.RunUntil([this] { return !IsFree() || !PlayerUserInterface::Instance()->IsInMove(); }, 2s);
}

void ScriptedPlayer::StepToTake(Ref<TileObject> object) {
  if (!object) return Steer(Vec2(0));
  // What is no item itself, such as a tree or a container, has to be struck before it gives one.
  if (!object->myItem) return StepToBreak(object);
  Intend("pick up", object);
  StepTowards(object->GetPosition());
}

void ScriptedPlayer::StepToBreak(Ref<TileObject> target) {
  Intend("send poops at", target);
  const Vec2 place = target->GetActionPosition();
  const float walk = survey_->WalkTo(place);
  // No open walk leads there, so StepTowards turns to the obstacle on the way first.
  if (std::isinf(walk)) return StepTowards(place);

  const bool atWork = !target->GetPoopsAttacking().empty();
  const auto able = std::ranges::count_if(game_.Hero()->myPoops, [&](auto poop) { return CanWorkOn(poop, target); });
  const auto stone = target.As<TileObject_EffortBlocker>();
  // A stone needs its whole number of able poops, busy ones included: with 3 needed and 2 able he
  // recruits. For other targets one is enough, and none is needed while some are still at work.
  if (stone ? able < stone->howManyPoopsNeeded : able == 0 && !atWork) return StepToRecruit(RecipeNeededFor(target));
  // Once poops are at work the target need not be in aim any more, but he still keeps within
  // kCommandWalk of it.
  if (walk > kCommandWalk || (!atWork && !Hands::CanAimAt(target))) return StepTowards(place);
  if (!SendIdlePoopAt(target)) Steer(Vec2(0));
}

void ScriptedPlayer::StepToOpen(Ref<TileObject_FloorPoopstatue> door) {
  auto switches = World::Instance()->GetTileObjectsWith<DoorSwitch>();
  // Leaves the live switches that share the door's id. If none remain, no poop can open it.
  std::erase_if(switches,
                [&](const auto& one) { return one->myButtonId != door->connectedButtonsId || one->IsDead(); });
  if (switches.empty()) {
    // The story opens this one, when what lies before it has been picked up.
    Intend("wait for", door);
    return StepToTake(Nearest([](Ref<TileObject> object) { return object->myItem && !object->IsDead(); }, kAnyOpenWay));
  }

  Vec2 middle(0);
  for (const Ref<DoorSwitch>& one : switches) {
    // Each switch adds its share of the average: at x = 2 and x = 6 they add 1 and 3, which makes
    // 4.
    middle += one->GetPosition() / static_cast<float>(switches.size());
    for (const Ref<TileObject>& cover : one->tileParent->tileObjects) {
      // Something that blocks the switch's tile and can be struck goes first, before poops are
      // counted for the switches.
      if (!cover.As<DoorSwitch>() && cover->canSendPoopsOnMe && cover->IsTileObjectBlocking(false, false))
        return StepToBreak(cover);
    }
  }
  const std::string_view recipe = RecipeNeededFor(switches.front());
  // The first switch speaks for all of them. Bells ask for a single Mushpoop however many there
  // are; other switches ask for one poop each, so 3 switches need a squad of 3.
  const bool enough =
      switches.front().As<TileObject_Bell>()
          ? std::ranges::any_of(game_.Hero()->myPoops, [](auto poop) { return poop->elementId == "Poops/Mushpoop"; })
          : game_.Hero()->myPoops.size() >= switches.size();
  if (!enough) return StepToRecruit(recipe);

  Intend("open", door);
  // From the middle he can give orders to all the switches without walking between them.
  if (survey_->WalkTo(middle) > World::tileSize) return StepTowards(middle);
  for (const Ref<DoorSwitch>& one : switches) {
    // One order per call; the next call goes on with the first switch that is not pressed and
    // accepts a poop.
    if (!one->pressedDown && SendIdlePoopAt(one)) return;
  }
  Steer(Vec2(0));
}

// True only if a command was given. A refusal runs no frame, so the caller still has to steer or
// do something else. The command names the target alone: isIdle shows that some poop could go, not
// which one will.
bool ScriptedPlayer::SendIdlePoopAt(Ref<TileObject> target) {
  const auto isIdle = [&](Ref<Poop> poop) {
    return poop->CanAttack(target) && CanWorkOn(poop, target) && !poop->enemyTarget.HasAnyTarget();
  };
  if (target->IsMaxPoopsSent() || std::ranges::none_of(game_.Hero()->myPoops, isIdle)) return false;
  if (!Hands::CanAimAt(target) || (habits.careful && !dangers_->CanStandFor(kTimeToCommand))) return false;
  hands_->SendPoopAt(target);
  return true;
}

}  // namespace grubbin
