/*
 * Keeps a button for each recipe that has been added and passes tokens, number updates, damage and
 * selection on to the buttons concerned. A recipe enters through AddPoopToThePanelWith, which
 * ignores one that already has a button, and LayOut then sorts and spaces the row. The other
 * methods work on that same list; some match the exact kind and others any kind with the same
 * base, which matters as soon as a kind has upgrades.
 */
#include "interface/ingame_poops_panel.h"

#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/poop.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "interface/screen_effects.h"

namespace grubbin {

void IngamePoopsPanel::Describe(Fields& fields) {
  fields("poopForPanelTemplate", poopForPanelTemplate);
  fields("spaceX", spaceX);
}

void IngamePoopsPanel::OnCreated() {
  SingletonBehaviour::OnCreated();
  poopForPanelTemplate->GetNode().SetActive(false);
}

void IngamePoopsPanel::OnFirstActive() {
  const auto recipes = RecipesManager::DoesInstanceExist();
  for (int index = 0; recipes && index < recipes->GetRecipesCount(); ++index) {
    const auto recipe = recipes->GetRecipeWith(index);
    if (recipe->accessType == Recipe::AccessType::Accessible && index >= Count(poopButtonsList))
      AddPoopToThePanelWith(recipe);
  }
}

void IngamePoopsPanel::AddPoopToThePanelWith(Ref<Recipe> recipe) {
  if (std::ranges::any_of(poopButtonsList, [&](const auto& button) { return button->myRecipe == recipe; })) return;

  const auto button = Instantiate(poopForPanelTemplate, &GetNode());
  recipe->accessType = Recipe::AccessType::Accessible;
  button->SetWith(recipe);
  button->GetNode().SetActive(true);
  button->Show("");
  button->RefreshNumber();
  // Added before the first-poop check, because Hide walks the list and has to reach the new button
  // as well. IngameInterface::OnFirstPoop takes that token back.
  poopButtonsList.push_back(button);

  const auto hud = IngameInterface::Instance();
  if (hud->IsFirstPoop()) {
    hud->buttonPoop->SwitchCurrentRecipeToNext();
    Hide(kWaitForFirstPoop);
  }
  LayOut();
}

void IngamePoopsPanel::LayOut() {
  // Equal priorities fall back on creation order, since std::ranges::sort does not keep the order
  // of equal elements. The places matter beyond looks: IngameInterface::OnCanChangePoop points at
  // index 1.
  std::ranges::sort(poopButtonsList, {}, [](const auto& button) {
    return std::pair(button->myRecipe->product->sortPriority, button->CreationOrder());
  });
  for (int index = 0; const auto& button : poopButtonsList) {
    button->GetNode().SetLocalPosition({spaceX * static_cast<float>(index++), 0});
    button->SetDefaultPosition();
  }
}

void IngamePoopsPanel::ClearPanelPoopButtons() { DestroyAll(poopButtonsList); }

// The token reaches only the buttons that exist now. The cancel button goes with the panel, so a
// Hide needs a Show with the same token for both.
void IngamePoopsPanel::Hide(std::string_view blocker) {
  for (const auto& button : poopButtonsList) button->Hide(blocker);
  IngameInterface::Instance()->buttonCancelAttack->Hide(blocker);
}

void IngamePoopsPanel::Show(std::string_view blocker) {
  for (const auto& button : poopButtonsList) button->Show(blocker);
  IngameInterface::Instance()->buttonCancelAttack->Show(blocker);
}

bool IngamePoopsPanel::IsAnyButtonClicked() {
  return std::ranges::any_of(poopButtonsList, [](const auto& button) { return button->IsTouchInRadius(); });
}

void IngamePoopsPanel::RefreshNumbersWith(Ref<Recipe> recipe) {
  for (const auto& button : poopButtonsList) {
    if (!recipe || button->myRecipe == recipe) button->RefreshNumber();
  }
}

void IngamePoopsPanel::RefreshNumbersWith(Ref<Poop> poop) {
  // Without a poop all buttons are refreshed, because the overload above takes an empty recipe as
  // a match for each.
  if (!poop) return RefreshNumbersWith(Ref<Recipe>());
  // An upgraded kind counts against its base kind's limit, so both their buttons change.
  for (const auto& button : poopButtonsList) {
    if (HaveSameBase(*button->myRecipe->product, *poop)) button->RefreshNumber();
  }
}

// index is a place in the sorted row, not a recipe's number.
void IngamePoopsPanel::RefreshNumbersWith(int index) { poopButtonsList.at(index)->RefreshNumber(); }

void IngamePoopsPanel::RefreshNumbersWith(std::string_view elementId) {
  // Also the kinds upgraded from it: a higher limit of the base kind is theirs too.
  for (const auto& button : poopButtonsList) {
    const Poop& product = *button->myRecipe->product;
    // A kind without a base has an empty basePoop, so it is tested before its id is read.
    if (product.elementId == elementId || (product.basePoop && product.basePoop->elementId == elementId))
      button->RefreshNumber();
  }
}

void IngamePoopsPanel::ResetAllButtons() {
  for (const auto& button : poopButtonsList) {
    button->RemoveEnableBlocker("pooping");
    button->RefreshNumber();
  }
  IngameFartsPanel::Instance()->RefreshFartButons();
}

// Only the first button with the same base is hurt; the return ends the search.
void IngamePoopsPanel::HurtPoop(Ref<Poop> poop, float redTime) {
  for (const auto& button : poopButtonsList) {
    if (HaveSameBase(*button->myRecipe->product, *poop)) return button->HurtButton(redTime);
  }
}

// Matches the exact product, so an upgraded poop does not find its base kind's button. Without a
// match the result is empty, which SetButtonGreyedFor tests for.
Ref<IngamePoopsPanelButtonPoop> IngamePoopsPanel::GetPanelButtonFor(Ref<Poop> poop) const {
  for (const auto& button : poopButtonsList) {
    if (button->myRecipe->GetProductId() == poop->elementId) return button;
  }
  return {};
}

void IngamePoopsPanel::SetButtonGreyedFor(Ref<Poop> poop, bool greyed) {
  if (const auto button = GetPanelButtonFor(poop)) button->spriteRendererIcon->progress = greyed ? 0 : 1;
}

// An empty recipe clears the selection and unselects all buttons. Otherwise selectedRecipe changes
// only when a button carries the recipe.
void IngamePoopsPanel::SelectThisPoop(Ref<Recipe> recipe) {
  if (!recipe) selectedRecipe = nullptr;
  for (const auto& button : poopButtonsList) {
    if (button->myRecipe == recipe) {
      selectedRecipe = recipe;
      button->SelectThis();
    } else {
      button->UnselectThis();
    }
  }
}

// Counts the exact kind; an upgraded poop is not counted with its base kind.
int IngamePoopsPanel::HowManyPoopsReadyToAttack(Ref<Poop> poop) {
  return static_cast<int>(std::ranges::count_if(
      HeroPoops(), [&](const auto& other) { return other->elementId == poop->elementId && other->CanAttack(); }));
}

}  // namespace grubbin
