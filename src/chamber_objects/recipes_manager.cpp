/*
 * Gathers the recipes among its children once at creation, as a list for access by index and a
 * dictionary by node name.
 */
#include "chamber_objects/recipes_manager.h"

#include "engine/base/lists.h"
#include "hero/poop.h"

namespace grubbin {

void RecipesManager::OnCreated() {
  GetNode().KeepAcrossScenes();
  recipesList = GetNode().GetComponentsInChildren<Recipe>();
  for (const Ref<Recipe>& recipe : recipesList) {
    recipe->SetRecpeName(recipe->Name());
    // The node's name is the key, so of two children with one name the dictionary keeps the later,
    // while the list holds both.
    recipesDict[recipe->Name()] = recipe;
  }
  SingletonBehaviour::OnCreated();
}

Ref<Recipe> RecipesManager::GetRecipeWith(int index) const {
  // A negative index, or one equal to the count, gives none.
  return index >= 0 && index < Count(recipesList) ? recipesList[index] : nullptr;
}

Ref<Recipe> RecipesManager::GetRecipeWith(Ref<Poop> poop) const { return GetRecipeWith("Recipe_" + poop->GetNameId()); }

void RecipesManager::ResetRecipesStates() {
  for (const Ref<Recipe>& recipe : recipesList) recipe->accessType = Recipe::AccessType::NotAccessible;
}

}  // namespace grubbin
