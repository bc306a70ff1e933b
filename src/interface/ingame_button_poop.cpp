/*
 * Turns the selected recipe into a poop, or drops carrots for a hero who has no poops and cannot
 * make one. The selection is static state shared by the whole class, and SwitchCurrentRecipeTo
 * sets it together with its upgraded counterpart. The update decides whether the button is usable
 * or offers carrots, and a click then starts PoopSequence, which takes one of those two ways. The
 * change button only moves the selection through the recipes in the panel.
 */
#include "interface/ingame_button_poop.h"

#include "chamber_objects/items_dropper.h"
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "core/input_manager.h"
#include "core/message_text_infos_manager.h"
#include "economy/upgrade_shop_screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "interface/play_state.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

constexpr std::string_view kCantUse = "cantuse";
constexpr std::string_view kPooping = "pooping";
constexpr std::string_view kFirstPoop = "firstpoop";

constexpr int kLargestCountShown = 99;
constexpr float kRestAfterPooping = 0.1f;
constexpr int kGiftCarrots = 3;
constexpr int kGiftDistance = 2;
constexpr float kGiftInterval = 3;

bool IsTutorialCompleted() {
  const auto tutorial = QuestManager::GetQuestsDictionary().Get(QuestId::kTutorial);
  return tutorial && tutorial->IsCompleted();
}

}  // namespace

void IngameButtonPoop::Describe(Fields& fields) {
  IngameButton::Describe(fields);
  fields("meshTutorial", meshTutorial);
  fields("addCarrotSceneObject", addCarrotSceneObject);
}

void IngameButtonPoop::OnFirstActive() {
  // The selection is static and can be older than this button, so it is applied again to give the
  // button its icon and count.
  SwitchCurrentRecipeTo(*currentRecipe);
  UpdateIngameButton();
}

void IngameButtonPoop::OnDisabled() {
  // Undoes what PoopSequence and the carrot sequence set, in case they do not reach their last
  // lines; a flag left on would keep the button unusable or the carrots withheld.
  poopInProgress = afterAddCarrotAcceptInProgress = false;
  enableBlockers.Remove(kPooping);
}

// Change the selection through here: writing currentRecipe directly would leave the previous
// recipe's upgrade in place, and GetRecipeIfCanBeMade would go on choosing it. A null recipe
// clears both.
void IngameButtonPoop::SwitchCurrentRecipeTo(Ref<Recipe> recipe) {
  *currentRecipe = recipe;
  const Ref<Poop> upgraded = recipe ? recipe->product->afterUpgradePoop : nullptr;
  *currentUpgradeRecipe = upgraded ? RecipesManager::Instance()->GetRecipeWith(upgraded) : nullptr;
  RefreshPoopButtonsStates();
}

Ref<Recipe> IngameButtonPoop::GetRecipeIfCanBeMade() {
  const Ref<Recipe> plain = *currentRecipe;
  const Ref<Recipe> upgraded = *currentUpgradeRecipe;
  // Without an upgraded counterpart the plain recipe is returned even if its ingredients are
  // missing, so a result does not mean that it can be made.
  if (!plain || !upgraded) return plain;
  const bool bought = UpgradeShopScreen::Instance()->GetUpgradeValueWith(plain->product->GetUpgradeToPoopId()) > 0;
  return bought && upgraded->CanBeDone() ? upgraded : plain;
}

void IngameButtonPoop::RefreshPoopButtonsStates() {
  const auto recipe = GetRecipeIfCanBeMade();
  if (recipe) SetSprite(recipe->product->poopIcon);
  const int count = recipe ? recipe->HowManyCanBeDone() : 0;
  // A count of 120 shows as "+99", and a count of 0 shows no text. The count belongs to the recipe
  // picked above, which may be the upgraded one.
  SetAdditionalText(count > 0 ? fmt::format("+{}", std::min(count, kLargestCountShown)) : "");
}

Ref<Recipe> IngameButtonPoop::GetNextPoop() {
  std::vector<Ref<Recipe>> cycle;
  for (const auto& button : IngamePoopsPanel::Instance()->poopButtonsList) {
    // The current recipe stays in the cycle even when it cannot be made, since its place is where
    // the search for the next one starts.
    if (button->myRecipe == *currentRecipe || button->myRecipe->CanBeDone()) cycle.push_back(button->myRecipe);
  }
  if (cycle.empty()) return {};
  // The remainder wraps the end round to the start: with three recipes and the last one current,
  // (2 + 1) % 3 gives the first. If the current one is alone, (0 + 1) % 1 leads back to it, and
  // the result is none.
  const Ref<Recipe> next = cycle[(IndexOf(cycle, *currentRecipe) + 1) % Count(cycle)];
  return next == *currentRecipe ? nullptr : next;
}

bool IngameButtonPoop::IsMaxPoopsMade(Ref<Recipe> recipe) {
  return recipe && Count(HeroPoopsLike(*recipe->product)) >= recipe->product->GetMaxNumber();
}

bool IngameButtonPoop::CanShowAddCarrot() const {
  const auto hero = Player::DoesInstanceExist();
  const bool stuck = hero && hero->myPoops.empty() && *currentRecipe && !(*currentRecipe)->CanBeDone();
  // The flag withholds a new offer while the last gift is still on its way.
  return stuck && !InputManager::IsPad() && !afterAddCarrotAcceptInProgress &&
         IngameInterface::Instance()->IsInterfaceVisible() && !IsFading() && (IsTutorialCompleted() || IsDebugRun());
}

void IngameButtonPoop::UpdateIngameButton() {
  const Ref<Recipe> recipe = *currentRecipe;
  const bool usable = !poopInProgress && recipe && !IsPopupOpen() && (IsHeroInputEnabled() || ignoreInputBlocker) &&
                      recipe->CanBeDone() && !IsMaxPoopsMade(recipe);
  // An offer keeps the button enabled although the recipe cannot be made; otherwise OnClick would
  // turn away the click that accepts the carrots.
  const bool offersCarrots = CanShowAddCarrot();
  addCarrotSceneObject->SetActive(offersCarrots && isVisible);
  SetDisabledBy(kCantUse, !usable && !offersCarrots);
  PointWith(meshTutorial, IngameInterface::Instance()->canPooExplainMeshShowing, 1);
}

void IngameButtonPoop::UpdateButtonsColors(bool enabled) {
  IngameButton::UpdateButtonsColors(enabled);
  const auto controls = PlayerUserInterface::DoesInstanceExist();
  // While pooping is in progress the icon gets its default colour back, whatever the base class
  // has just set.
  if (controls && controls->IsPoopingInProgress()) spriteRendererIcon->color = defaultButtonColor;
}

void IngameButtonPoop::OnClick() {
  // This limit counts poops of all kinds together, while IsMaxPoopsMade looks at one kind.
  if (!poopInProgress && IsVisible() && IsEnabled() && Count(HeroPoops()) < kLargestSquad) Start(PoopSequence());
}

void IngameButtonPoop::OnClickDisabled() {
  // The message explains only a reached limit; for other causes the button just shakes.
  if (IsMaxPoopsMade(*currentRecipe)) MessageTextInfosManager::Instance()->ShowInfo("log_pooplimitreached");
  Shake();
}

Sequence IngameButtonPoop::PoopSequence() {
  poopInProgress = true;
  Pulse();
  AddEnableBlocker(kPooping);
  StopHero(false);
  if (CanShowAddCarrot()) {
    // The gift is started but not awaited, so the button's blocker goes at once, and the gift's
    // own flag covers the following seconds.
    Start(AfterAddCarrotAcceptSequence());
  } else {
    co_await MakePoopSequence();
  }
  RemoveEnableBlocker(kPooping);
  poopInProgress = false;
}

Sequence IngameButtonPoop::MakePoopSequence() {
  const auto hero = Player::DoesInstanceExist();
  const auto recipe = GetRecipeIfCanBeMade();
  const Ref<Poop> kind = recipe ? (*currentRecipe)->product : nullptr;
  if (!hero || !kind || hero->GetPoopNumber(kind) >= kind->GetMaxNumber()) co_return Shake();

  const auto hud = IngameInterface::Instance();
  // The HUD is hidden for the first poop only. Each way out after this point has to show it again
  // with the same key.
  if (hud->IsFirstPoop()) hud->HideIngameInterface(kFirstPoop);
  const auto controls = PlayerUserInterface::Instance();
  co_await controls->PoopingSequence(recipe, hud->IsFirstPoop());
  // The controls are tested again because the wait above spans many frames.
  if (!controls || !controls->IsPoopingSuccessful()) co_return hud->ShowIngameInterface(kFirstPoop);

  co_await Seconds(kRestAfterPooping);
  hud->ShowIngameInterface(kFirstPoop);
  if (hud->IsFirstPoop()) {
    hud->poopsPanel->AddPoopToThePanelWith(recipe);
    hud->OnFirstPoop();
  }
  // Pooping may have used up ingredients, so the icon and the count are worked out anew.
  RefreshPoopButtonsStates();
}

Sequence IngameButtonPoop::AfterAddCarrotAcceptSequence() {
  afterAddCarrotAcceptInProgress = true;
  Player::Instance()->itemsDropper->DropItems(
      {.itemIds = ItemIds(kGiftCarrots, "Items/Carrot"), .minDistance = kGiftDistance, .dragToPlayer = true});
  // The offer stays away for 3 seconds, which gives the carrots time to reach the player.
  co_await Seconds(kGiftInterval);
  afterAddCarrotAcceptInProgress = false;
}

void IngameChangePoopButton::UpdateIngameButton() {
  const bool usable = IngameButtonPoop::GetNextPoop() && !IsPopupOpen() && (IsHeroInputEnabled() || ignoreInputBlocker);
  // With a single recipe in the panel there is nothing to change to, so the button is hidden, not
  // just disabled.
  SetHiddenBy("notpoopstochange", IngamePoopsPanel::Instance()->poopButtonsList.size() < 2);
  SetDisabledBy(kCantUse, !usable);
}

void IngameChangePoopButton::OnClick() {
  if (IsVisible()) IngameInterface::Instance()->buttonPoop->SwitchCurrentRecipeToNext();
}

}  // namespace grubbin
