/*
 * Runs the row of fart buttons, each with its own cooldown and scroll count. The panel copies a
 * template for each fart in its list, and a refresh then updates the counts, resets cooldowns
 * where scrolls are held, starts discovery cards and lays the row out. Refreshes can be postponed
 * to the next Update by a flag. In a button, sizeUpOnce marks a recharge that still has to be
 * drawn, and fartTime is what decides whether a click may use the fart.
 */
#include "interface/ingame_farts_panel.h"

#include "core/message_text_infos_manager.h"
#include "economy/recipe_screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/fart.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "interface/interface.h"
#include "interface/pad_shortcut_icon.h"
#include "interface/play_state.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kDontHave = "donthave";

}  // namespace

void IngameFartsPanelButtonFart::IngameFartPanelButtonSetWith(Ref<Fart> fart) {
  myFart = Instantiate(fart, &GetNode());
  SetSprite(myFart->fartIcon);
  padShortcutIcon->iconSpriteRenderer->sprite = myFart->iconPadShortcut;
  padShortcutButton = myFart->padShortcutButton;
}

void IngameFartsPanelButtonFart::CalculateFartCounter() {
  fartCounter = Player::HowManyItemsCollected(myFart->itemId);
  SetAdditionalText(fartCounter > 0 ? fmt::format("+{}", fartCounter) : "");
}

void IngameFartsPanelButtonFart::StartFartCooldown() {
  fartTime = myFart->GetCooldownTime();
  // The flag keeps ShowCooldown running in each update until the icon is full.
  sizeUpOnce = true;
}

void IngameFartsPanelButtonFart::ResetFartCooldown() {
  // Only a button that was still recharging gets the blink and the pulse; one that is ready stays
  // as it is.
  if (fartTime > 0) sizeUpOnce = true;
  fartTime = 0;
}

void IngameFartsPanelButtonFart::UpdateIngameButton() {
  if (!myFart) return;
  const bool usable = IsHeroInputEnabled() && !Player::Instance()->IsGamePlayPaused();
  SetDisabledBy("cantuse", !usable);
  SetHiddenBy(kDontHave, !myFart->IsFartUnlocked());
  // Leaving here also skips the countdown below, so the cooldown stands still while the button is
  // fading.
  if (IsFading()) {
    fartEnabled = false;
    return;
  }
  // Fills the icon again after fading or after the empty frame that ends a recharge.
  if (!std::exchange(fartEnabled, true)) spriteRendererIcon->progress = 1;
  // Drawing comes before the countdown so that the first frame sees the full cooldown and a charge
  // of exactly 0, the value that turns the frame black.
  if (sizeUpOnce) ShowCooldown();
  fartTime = std::max(0.0f, fartTime - GameClockStep());
}

void IngameFartsPanelButtonFart::ShowCooldown() {
  // With 2 of 8 seconds left the charge is 0.75. Testing fartTime first also avoids dividing by a
  // cooldown of zero.
  const float charge = fartTime > 0 ? 1 - Clamp01(fartTime / myFart->GetCooldownTime()) : 1;
  spriteRendererIcon->progress = charge;
  if (charge == 0) spriteRendererFrame->color = kBlack;
  if (charge < 1) return;

  // One grey frame makes the recharged icon blink.
  spriteRendererIcon->progress = 0;
  // Clearing fartEnabled makes the next update fill the icon again, which ends the blink; clearing
  // sizeUpOnce keeps it from repeating.
  sizeUpOnce = fartEnabled = false;
  spriteRendererFrame->color = kWhite;
  Pulse();
}

void IngameFartsPanelButtonFart::OnClick() {
  if (myFart->disabledInTown && CurrentChamberId() == kTownChamberId) {
    Shake();
    MessageTextInfosManager::Instance()->ShowInfo("log_fartcannotbeusedintown");
  } else if (fartEnabled && IsVisible() && fartTime <= 0) {
    // No cooldown is started here; the fart is handed the button and takes over.
    myFart->OnClickedFart(this);
  } else {
    Shake();
    PlayInterfaceSound("click_disabled");
  }
}

void IngameFartsPanel::Describe(Fields& fields) {
  fields("fartForPanelTemplate", fartForPanelTemplate);
  fields("spaceX", spaceX);
  fields("fartsList", fartsList);
}

void IngameFartsPanel::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, &IngameFartsPanel::ResetFartCooldowns);
  fartForPanelTemplate->GetNode().SetActive(false);
  for (const auto& fart : fartsList) AddFartToThePanelWith(fart);
}

void IngameFartsPanel::ResetFartCooldowns() {
  for (const auto& button : fartButtons) button->ResetFartCooldown();
}

void IngameFartsPanel::Update() {
  if (postponeRefreshFartButtons) RefreshFartButons();
}

void IngameFartsPanel::AddFartToThePanelWith(Ref<Fart> fart) {
  const auto button = Instantiate(fartForPanelTemplate, &GetNode());
  button->GetNode().SetActive(true);
  button->IngameFartPanelButtonSetWith(fart);
  // A new button starts hidden under the same key that its update uses, so the update shows it
  // once the fart is unlocked.
  button->Hide(kDontHave);
  fartButtons.push_back(button);
}

void IngameFartsPanel::RefreshFartButons() {
  // Cleared before the loop because ShowFartRecipe may set it again on the way, and clearing it
  // afterwards would lose that request.
  postponeRefreshFartButtons = false;
  for (const auto& button : fartButtons) {
    button->CalculateFartCounter();
    // Without scrolls a running cooldown is left alone; with at least one, each refresh makes the
    // fart ready.
    if (button->fartCounter <= 0) continue;
    button->ResetFartCooldown();
    if (!IngameInterface::Instance()->recipeScreen->IsRecipeLaunched(button->myFart->itemId))
      ShowFartRecipe(button->myFart);
  }
  LayOut();
}

void IngameFartsPanel::LayOut() {
  // False sorts before true, so unlocked farts come first, by fartIdx within each group: a locked
  // 0 with unlocked 2 and 1 gives 1, 2, 0. The stored list itself is reordered and need not match
  // fartsList.
  std::ranges::sort(fartButtons, {}, [](const auto& button) {
    return std::pair(!button->myFart->IsFartUnlocked(), button->myFart->fartIdx);
  });
  for (int index = 0; const auto& button : fartButtons) {
    button->GetNode().SetLocalPosition({spaceX * static_cast<float>(index++), 0});
  }
}

Sequence IngameFartsPanel::ShowFartRecipeSequence(Ref<Fart> fart) {
  const auto card = IngameInterface::Instance()->recipeScreen;
  // Must be noted before the wait: the refresh requested below runs while this sequence may still
  // be waiting, and would start the same card again.
  card->AddRecipeLaunched(fart->itemId);
  // A fart that an upgrade unlocks has to move up to the others.
  postponeRefreshFartButtons = true;
  co_await Until([card] { return !card->showRecipeInProgress; });
  card->SetWith(fart);
  card->Start(card->ShowRecipeSequence(fart->itemId));
}

bool IngameFartsPanel::IsAnyButtonClicked() {
  return std::ranges::any_of(fartButtons,
                             [](const auto& button) { return button->IsVisible() && button->IsTouchInRadius(); });
}

void IngameFartsPanel::Hide(std::string_view blocker) {
  for (const auto& button : fartButtons) button->Hide(blocker);
}

void IngameFartsPanel::Show(std::string_view blocker) {
  for (const auto& button : fartButtons) button->Show(blocker);
}

}  // namespace grubbin
