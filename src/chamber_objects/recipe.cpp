/*
 * Works out how often a recipe can be made from a set of carried items, and takes its ingredients
 * out of such a set. Ingredients and counts are parallel lists, matched by index, which `OnLoaded`
 * checks before the arithmetic relies on them.
 */
#include "chamber_objects/recipe.h"

#include "chamber_objects/item.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/ingame_poops_panel.h"

namespace grubbin {

void Recipe::Describe(Fields& fields) {
  fields("product", product);
  fields("ingredients", ingredients);
  fields("ingredientsCount", ingredientsCount);
  fields("accessType", accessType);
}

void Recipe::OnLoaded(std::string_view) {
  // The test for an empty list must come first, as `min` of an empty range is undefined. Counts of
  // 1 or more keep the division below from dividing by zero.
  if (ingredients.empty() || ingredients.size() != ingredientsCount.size() || std::ranges::min(ingredientsCount) < 1) {
    throw std::runtime_error("a recipe needs at least one ingredient, and a count of 1 or more for each");
  }
}

const std::string& Recipe::GetProductId() const { return product->elementId; }

int Recipe::HowManyCanBeDone() const { return HowManyCanBeDoneWith(Player::GetCollectedItems()); }

int Recipe::HowManyCanBeDoneWith(const OrderedMap<int>& items) const {
  int count = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < ingredients.size(); ++i) {
    // The scarcest ingredient decides: 7 carried at 3 each allow 2, 5 carried at 5 each allow 1,
    // so the result is 1.
    count = std::min(count, items.Get(ingredients[i]->elementId) / ingredientsCount[i]);
  }
  return count;
}

bool Recipe::CanBeDoneWith(OrderedMap<int>& items) const {
  // Everything is checked before anything is taken, so a refusal leaves `items` as they were.
  if (HowManyCanBeDoneWith(items) < 1) return false;
  for (std::size_t i = 0; i < ingredients.size(); ++i) items[ingredients[i]->elementId] -= ingredientsCount[i];
  return true;
}

void Recipe::OnCommonPoopRecipe() { IngamePoopsPanel::Instance()->AddPoopToThePanelWith(this); }

}  // namespace grubbin
