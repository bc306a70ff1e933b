// The scripted player in a fight: it keeps every poop at work and itself just out of reach.
#include "chamber_objects/item_kinds.h"
#include "economy/upgrade_slot.h"
#include "hero/fart.h"
#include "hero/player.h"
#include "interface/ingame_farts_panel.h"
#include "playthrough/player/scripted_player.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kLongestWalkToFoe = 8;
constexpr float kWatchingDistance = 6;
constexpr float kLongestWalkToLoot = 14;
constexpr float kFartReach = 4.5f;

// With no poops at all this is false too, so Fight asks about an empty squad before it asks about
// flyers.
bool CanReach(Ref<Enemy> enemy) {
  const auto reaches = [&](Ref<Poop> poop) { return !enemy->isFlying || poop->canAttackFlying; };
  return std::ranges::any_of(Player::Instance()->myPoops, reaches);
}

bool CanBeStruck(Ref<Enemy> enemy) {
  return enemy->IsEnable() && enemy->isVisible && enemy->canSendPoopsOnMe && CanReach(enemy);
}

}  // namespace

Ref<Enemy> ScriptedPlayer::ChooseFoe() const {
  // A boss comes back however far off it is and even while nothing can strike it; that is why
  // Fight tests CanBeStruck again before it gives an order.
  if (const Ref<Enemy> boss = FightingBoss()) return boss;
  const auto isFoe = [](Ref<TileObject> object) {
    return object->myEnemy && IsHostile(object->myEnemy) && CanBeStruck(object->myEnemy);
  };
  return Nearest(isFoe, kLongestWalkToFoe).As<Enemy>();
}

// True means that the turn is used up. One call does one thing: a fart, else one order to a poop,
// else a step.
bool ScriptedPlayer::Fight() {
  const Ref<Enemy> foe = ChooseFoe();
  if (!foe) return false;
  const Ref<Player> hero = game_.Hero();
  if (!habits.fights) {
    // With fights off he still walks straight at a boss, without asking the survey for a way, and
    // lets lesser foes be.
    if (IsBoss(foe)) hands_->Steer(foe->GetPosition() - hero->GetPosition());
    return IsBoss(foe);
  }
  Intend("fight", foe);
  if (habits.careful && UseFart(foe)) return true;
  if (CanBeStruck(foe) && SendIdlePoopAt(foe)) return true;

  const auto isOfUse = [](Ref<TileObject> object) {
    return object->myItem && !object->IsDead() && object->myItem->CanBeCollected();
  };
  // An attacker count below the squad's size means that some poop is not on this foe yet: with 5
  // poops and 3 attacking there are orders to give, with 5 of 5 he is free to fetch loot.
  const bool hasOrdersToGive = CanBeStruck(foe) && foe->GetPoopsAttacking().size() < hero->myPoops.size();
  const Ref<TileObject> loot = IsBoss(foe) && !hasOrdersToGive ? Nearest(isOfUse, kLongestWalkToLoot) : nullptr;
  if (hero->myPoops.empty()) {
    StepToRecruit("Recipe_APoop");
  } else if (IsBoss(foe) && !CanReach(foe) && IsRecipeAccessible("Recipe_Mushpoop")) {
    // A flyer that has struck down every poop that reaches it waits for new ones.
    StepToRecruit("Recipe_Mushpoop");
  } else if (loot) {
    StepTowards(loot->GetPosition());
  } else if (Distance(hero->GetPosition(), foe->GetPosition()) > kWatchingDistance ||
             (hasOrdersToGive && !Hands::CanAimAt(foe))) {
    // He closes in when further off than kWatchingDistance, or when an order is due but no point
    // of the foe can be aimed at. Without a way he heads straight for it.
    const std::optional<Survey::Way> way = survey_->WayTo(foe->GetPosition());
    Steer((way ? way->next : foe->GetPosition()) - hero->GetPosition());
  } else {
    // Standing is only a wish here: a careful player's Steer may still turn it into a dodge.
    Steer(Vec2(0));
  }
  return true;
}

bool ScriptedPlayer::UseFart(Ref<Enemy> foe) {
  const Ref<Player> hero = game_.Hero();
  // Hearts count in halves, and half of the maximum is already hurt: with 6 at most, 3 is hurt and
  // 4 is not.
  const bool hurt = 2 * hero->GetHeartsHalves() <= hero->GetMaxHeartsHalves();
  const bool atCloseQuarters = IsBoss(foe) && CanBeStruck(foe) && !foe->IsFrozenInProgress() &&
                               Distance(hero->GetPosition(), foe->GetPosition()) < kFartReach;
  for (const auto& button : IngameFartsPanel::Instance()->GetFartButtons()) {
    // The healing fart looks at the hearts alone, so it goes off at any distance and against any
    // foe; the others wait for a boss that can be struck, is not frozen and stands within
    // kFartReach.
    const bool heals = button->myFart->GetUpgradeFartUnlockedId() == "FartHeal";
    if (!button->IsVisible() || !button->IsEnabled() || !(heals ? hurt : atCloseQuarters)) continue;
    if (button->fartTime > 0 && button->fartCounter == 0) continue;
    Intend("use " + button->myFart->itemId);
    hands_->Press(button);
    return true;
  }
  return false;
}

}  // namespace grubbin
