/*
 * Strikes with damage worked out by the poop's modificators and, when it dies, leaves nuggets and
 * ingredients according to the upgrades. Position, recipe and dropper come from `fromPoop`, so the
 * death part can run on a template.
 */
#include "hero/poops/poop_apoop.h"

#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/recipes_manager.h"
#include "engine/base/random.h"
#include "hero/player.h"
#include "hero/upgrades.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin {

void Poop_APoop::Strike() {
  if (!dead) StrikeFor(tileObjectModificators->CalculateMinusHp(attackMinusHP));
}

void Poop_APoop::OnPoopPostDead(Ref<Poop> fromPoop) {
  LeaveNuggets(fromPoop->GetPosition());
  DropIngredientsWithLuck(fromPoop);
}

void Poop_APoop::LeaveNuggets(Vec2 position) const {
  constexpr float kSpread = 0.2f;
  const int count = WholeUpgradeValue(GetUpgradeNuggetsId());
  if (count < 1) return;
  const float firstAngle = Random::Range(0.0f, kTwoPi);
  for (int i = 0; i < count; ++i) {
    // Four nuggets lie a quarter turn apart, each 0.2 from the spot, and the random first angle
    // turns the whole ring.
    const Vec2 place = position + DirectionOf(firstAngle + i * kTwoPi / count) * kSpread;
    Player::Instance()->AddPoop(World::Instance()->CreateTileObjectIngame(place, "Poops/Nugget")->myPoop);
  }
}

void Poop_APoop::DropIngredientsWithLuck(Ref<Poop> fromPoop) const {
  const float luck = UpgradeValue(GetUpgradeLuckyDropId());
  // A luck of 30 passes on draws up to 30. Zero is refused separately, because a draw of 0 would
  // let it through.
  if (luck <= 0 || luck < Random::Range(0, 100)) return;
  const Ref<Recipe> recipe = RecipesManager::Instance()->GetRecipeWith(fromPoop);
  if (!recipe || !fromPoop->itemsDropper) return;

  ItemIds ids;
  for (const Ref<Item>& ingredient : recipe->ingredients) ids.push_back(ingredient->elementId);
  fromPoop->itemsDropper->DropItems({.itemIds = ids, .itemCounters = recipe->ingredientsCount});
}

}  // namespace grubbin
