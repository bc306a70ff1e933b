// How the scripted player keeps a squad, its hearts and its purse full.
#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/props/item_trees.h"
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "chamber_objects/tile_object_container.h"
#include "economy/upgrade_slot.h"
#include "engine/base/time.h"
#include "hero/formation.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "playthrough/player/scripted_player.h"
#include "story/characters/vendors.h"
#include "world/building_altar.h"
#include "world/building_fountain.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kShortDetour = 8;
constexpr float kLongDetour = 60;
constexpr int kPatienceForADetour = 25 * kFramesPerSecond;
constexpr int kFullPantry = 16;
constexpr int kMostFirePoops = 3;

Ref<Recipe> RecipeNamed(std::string_view name) { return RecipesManager::Instance()->GetRecipeWith(name); }

/// One that is known, paid for and short in the squad.
Ref<Recipe> RecipeToMake(const Player& hero) {
  // The order is the priority: a later recipe gets its turn only when the earlier ones are at
  // their number or cannot be made now.
  for (const std::string_view name : {"Recipe_APoop", "Recipe_Mushpoop", "Recipe_Firepoop"}) {
    const Ref<Recipe> recipe = RecipeNamed(name);
    // Firepoops stop at kMostFirePoops whatever the game would allow, which leaves room in the
    // formation for the others.
    const int most = name == "Recipe_Firepoop" ? kMostFirePoops : recipe->product->GetMaxNumber();
    if (IsRecipeAccessible(name) && recipe->CanBeDone() && hero.GetPoopNumber(recipe->product) < most &&
        Count(hero.myPoops) < Formation::unitsMax) {
      return recipe;
    }
  }
  return {};
}

/// The item that a loose item or a ripe tree gives, or "".
std::string YieldOf(Ref<TileObject> object) {
  if (object->IsDead() || !object->IsEnable()) return "";
  if (const Ref<Item> item = object->myItem) {
    return item->CanBeCollected() && !item->IsCollectingMeInProgress() ? item->GetItemId() : "";
  }
  const bool ripe = object.As<TileObject_ItemTree>() && object->CanSendPoopOnMe({});
  // A tree gives its fruit only to poops, so without a squad it yields nothing. Only the first
  // entry of the dropper is looked at.
  return ripe && !Player::Instance()->myPoops.empty() ? object->itemsDropper->itemsToDropEntries.at(0).item->GetItemId()
                                                      : "";
}

// False for the empty id, so a tree that yields nothing is never worth a detour.
bool IsRunningLow(const std::string& itemId) {
  return (itemId == "Items/Carrot" || itemId == "Items/Mushroom" || itemId == "Items/Jalapeno") &&
         Player::HowManyItemsCollected(itemId) < kFullPantry;
}

}  // namespace

bool ScriptedPlayer::FillSquad() {
  const Ref<PlayerUserInterface> controls = PlayerUserInterface::Instance();
  // Lets the pooping go on without any input and reports the turn as used, so that no other
  // command comes in between.
  if (controls->IsPoopingInProgress()) {
    game_.Step(2);
    return true;
  }
  const Ref<IngameInterface> hud = IngameInterface::Instance();
  const Ref<Recipe> recipe = RecipeToMake(*game_.Hero());
  if (!recipe || !hud->buttonPoop->IsVisible() || (FightingBoss() && !habits.fights)) return false;
  // Pooping holds him in place, so a careful player begins only if there is time to finish.
  if (habits.careful && !dangers_->CanStandFor(controls->GetThisPoopingTime(false))) return false;
  Intend("poop " + recipe->GetProductId());
  // When another recipe is selected, this call only presses the change button; later calls do so
  // again until the right one comes up, and then poop.
  IngameButtonPoop::GetCurreentRecipe() == recipe ? hands_->Press(hud->buttonPoop)
                                                  : hands_->Press(hud->changePoopButton);
  return true;
}

// Gets the squad nearer to a poop of this recipe but does not make it: that is for FillSquad. It
// sees to the recipe's first ingredient only.
void ScriptedPlayer::StepToRecruit(std::string_view recipeName) {
  const std::string ingredient = RecipeNamed(recipeName)->ingredients.at(0)->elementId;

  const Ref<IngameButtonPoop> poopButton = IngameInterface::Instance()->buttonPoop;
  // Either the ingredients are there, or the recipe is not open to him and gathering would not
  // help. In both cases he waits.
  if (!IsRecipeAccessible(recipeName) || RecipeNamed(recipeName)->CanBeDone()) {
    Intend(fmt::format("make {}", recipeName));
    Steer(Vec2(0));
  } else if (poopButton->CanShowAddCarrot()) {
    Intend("ask for carrots");
    hands_->Press(poopButton);
  } else if (const auto source = Nearest([&](auto object) { return YieldOf(object) == ingredient; }, kAnyOpenWay)) {
    StepToTake(source);
  } else {
    Intend("find " + ingredient);
    Steer(Vec2(0));
  }
}

bool ScriptedPlayer::IsWorthADetour(Ref<TileObject> object) const {
  const Ref<Player> hero = game_.Hero();
  const auto within = [&](float walk) {
    // The detour he is on may be twice as long as a new one: a short one is begun below 8 but kept
    // below 16. Without this he would turn back and forth at the border when a dodge takes him a
    // little away.
    return (object == detour_ ? 2 : 1) * walk > survey_->WalkTo(object->GetActionPosition());
  };
  // Asked before the foraging habit, so even a player who does not forage fetches the scrolls.
  if (const auto altar = object.As<Building_Altar>()) return !altar->scrollTaken && within(kLongDetour);
  if (!habits.forages) return false;
  if (object->myItem) return !YieldOf(object).empty() && within(kShortDetour);
  // Loose items are taken whatever they are, but a tree only when its fruit is running low in the
  // pantry.
  if (object.As<TileObject_ItemTree>()) return IsRunningLow(YieldOf(object)) && within(kShortDetour);
  if (object.As<TileObject_Container>()) {
    return !object->IsDead() && object->canSendPoopsOnMe && !hero->myPoops.empty() && within(kShortDetour);
  }
  if (object.As<Building_Fountain>()) {
    return object->IsEnable() && hero->GetHeartsHalves() < hero->GetMaxHeartsHalves() && within(kLongDetour);
  }
  return object.As<Character_Necromant>() && NextUpgrade() && within(kLongDetour);
}

bool ScriptedPlayer::Forage() {
  const Ref<TileObject> object = Nearest([this](auto one) { return IsWorthADetour(one) && !Contains(givenUp_, one); });
  // Has to run even when nothing was found: that clears the detour, so its clock starts anew if
  // the same object comes up again.
  SpendPatienceOn(object);
  if (!object) return false;
  if (object->myItem || object->canSendPoopsOnMe) {
    StepToTake(object);
  } else {
    Intend("visit", object);
    // At an altar it is enough to walk there; the others need a touch.
    object.As<Building_Altar>() ? StepTowards(object->GetPosition()) : StepToTouch(object);
  }
  return true;
}

void ScriptedPlayer::SpendPatienceOn(Ref<TileObject> object) {
  // Stores the new detour and compares the old one with it, so the clock restarts only on a
  // change.
  if (std::exchange(detour_, object) != object) detourStart_ = frames_;
  // Altars are exempt and are never given up, however long the way takes.
  if (!object || frames_ - detourStart_ < kPatienceForADetour || object.As<Building_Altar>()) return;
  Intend("give up", object);
  // He still takes a step at it in this call; from the next one Forage passes over it.
  givenUp_.push_back(object);
}

}  // namespace grubbin
