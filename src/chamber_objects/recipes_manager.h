#pragma once

#include <string_view>
#include <vector>

#include "chamber_objects/recipe.h"
#include "core/singleton_behaviour.h"

namespace grubbin {

/// Keeps every recipe for the whole run; they are its children.
class RecipesManager : public SingletonBehaviour<RecipesManager> {
 public:
  void OnCreated() override;

  /// Each gives none when there is no such recipe.
  Ref<Recipe> GetRecipeWith(std::string_view recipeName) const { return recipesDict.Get(recipeName); }
  Ref<Recipe> GetRecipeWith(int index) const;
  Ref<Recipe> GetRecipeWith(Ref<Poop> poop) const;

  int GetRecipesCount() const { return static_cast<int>(recipesList.size()); }
  const OrderedMap<Ref<Recipe>>& GetAllRecipes() const { return recipesDict; }
  void ResetRecipesStates();

  std::vector<Ref<Recipe>> recipesList;
  OrderedMap<Ref<Recipe>> recipesDict;
};

}  // namespace grubbin
