/*
 * Fills the discovery card and runs it from its appearance to the tap that closes it. A `SetWith`
 * overload or `SetTeleport` puts in the texts and pictures, then `ShowRecipeSequence` waits for
 * its turn and runs `CardSequence`. `showRecipeInProgress` serves as the lock between cards.
 * `CloseCard` gives back the music, the HUD and play, both after a tap and when `Abandon` ends a
 * card early.
 */
#include "economy/recipe_screen.h"

#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "core/input_manager.h"
#include "core/music_manager.h"
#include "core/texts_from_csv.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/fart.h"
#include "hero/poop.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "interface/interface.h"
#include "interface/play_state.h"
#include "world/world_chambers.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "poop_recipe";
constexpr float kDelay = 0.25f;
constexpr float kShortestShow = 0.2f;
constexpr float kClosingTime = 0.2f;
constexpr float kMusicFadeOutTime = 0.3f;
constexpr float kMusicFadeInTime = 2;
const Vec2 kFrameSize{15, 9.48f};
constexpr float kFrameJitter = 0.1f;

void SetShown(const std::vector<Ref<SpriteRenderer>>& pictures, bool shown) {
  for (const auto& picture : pictures) picture->GetNode().SetActive(shown);
}

}  // namespace

void RecipeScreen::Describe(Fields& fields) {
  fields("nameText", nameText);
  fields("descriptionText", descriptionText);
  fields("illustration", illustration);
  fields("meshSceneObject", meshSceneObject);
  fields("ingredientsMeshForFirstPoop", ingredientsMeshForFirstPoop);
  fields("ingredientsMeshForSpikey", ingredientsMeshForSpikey);
  fields("ingredientsMeshForNuggets", ingredientsMeshForNuggets);
  fields("itemLinkedToFart", itemLinkedToFart);
  fields("teleportIllustration", teleportIllustration);
  fields("nuggetsIllustration", nuggetsIllustration);
  fields("fadeInTime", fadeInTime);
}

void RecipeScreen::OnCreated() {
  Interface::OnReset().Add(this, &RecipeScreen::Abandon);
  meshSceneObject->SetActive(false);
}

void RecipeScreen::Update() {
  // `showing_` also expires after a normal end and is empty before the first card. The flag is
  // down in both cases, so `Abandon` does nothing.
  if (showing_.expired()) Abandon();
}

void RecipeScreen::Abandon() {
  // The visibility check matters because the flag is up for longer than the card: during the delay
  // before it and while `onShown` runs after it. Closing then would release play and the HUD
  // without a matching hold.
  if (std::exchange(showRecipeInProgress, false) && IsCardVisible()) CloseCard();
}

// Also wipes the extras of the previous card, so callers must switch on their own fart icon or
// ingredients after this call, not before.
void RecipeScreen::Fill(std::string_view nameId, std::string_view descriptionId, const Sprite& picture) {
  nameText->text = Localised(nameId);
  descriptionText->text = Localised(descriptionId);
  illustration->sprite = picture;
  itemLinkedToFart->sprite = {};
  HideMeshForPoops();
}

void RecipeScreen::HideMeshForPoops() {
  SetShown(ingredientsMeshForFirstPoop, false);
  SetShown(ingredientsMeshForSpikey, false);
  SetShown({ingredientsMeshForNuggets}, false);
}

void RecipeScreen::SetWith(Ref<Recipe> recipe) {
  // The text keys come from the product's name in lower case: "Spikey" gives "spikey_name" and
  // "spikey_descr".
  const std::string name = ToLower(recipe->product->Name());
  Fill(name + "_name", name + "_descr", recipe->product->poopbookIllustration);
  const bool spiky = recipe->GetProductId() == "Poops/Spikey";
  // "Poops/Spikey" shows both sets of ingredients, "Poops/APoop" just the first, and other
  // products neither.
  SetShown(ingredientsMeshForFirstPoop, spiky || recipe->GetProductId() == "Poops/APoop");
  SetShown(ingredientsMeshForSpikey, spiky);
}

void RecipeScreen::SetWith(Ref<Fart> fart) {
  Fill(fart->GetFartNameTextId(), fart->GetFartDescriptionTextId(), fart->fartIllustration);
  itemLinkedToFart->sprite = fart->fartRecipeIcon;
}

void RecipeScreen::SetWith(std::string_view nameTextKey, std::string_view descriptionTextKey,
                           const Sprite& illustrationSprite, bool nugget) {
  Fill(nameTextKey, descriptionTextKey, illustrationSprite);
  SetShown({ingredientsMeshForNuggets}, nugget);
}

void RecipeScreen::SetTeleport() { Fill("fart_portal_name", "fart_portal_description", teleportIllustration); }

bool RecipeScreen::IsRecipeLaunched(std::string_view id) const { return Contains(recipesWithIdLaunched, id); }

void RecipeScreen::AddRecipeLaunched(std::string_view id) { AddOnce(recipesWithIdLaunched, id); }

Sequence RecipeScreen::ShowRecipeSequence(std::string, std::function<void()> onShown) {
  // Leaves before anything is shown, so `onShown` doesn't run either.
  if (IsDebugRun() && !WorldChambers::Instance()->showRecipesInDebugRun) co_return;
  // There is no `co_await` between this wait and the raising of the flag, so another waiting card
  // can't slip in between.
  co_await Until([this] { return !showRecipeInProgress; });

  const auto showing = std::make_shared<bool>();
  showing_ = showing;
  showRecipeInProgress = true;
  StopHero();
  co_await Seconds(kDelay);
  co_await CardSequence();

  // The card is closed and play released by now, but the flag is still up, so a further card waits
  // until this sequence is done.
  if (onShown) onShown();
  // Checked after `onShown`, so a recipe chosen by the callback stays. Without a current recipe,
  // the one at index 0 is selected.
  if (!*IngameButtonPoop::currentRecipe) {
    IngameInterface::Instance()->buttonPoop->SwitchCurrentRecipeTo(RecipesManager::Instance()->GetRecipeWith(0));
  }
  showRecipeInProgress = false;
}

Sequence RecipeScreen::CardSequence() {
  MusicManager::Instance()->Pause(kMusicFadeOutTime);
  PlayInterfaceSound("scroll_discover");
  HideHud(kToken);
  HoldPlay(kToken);
  co_await GrowInSequence(meshSceneObject, fadeInTime);

  sparkFrame_ =
      Start(sparklesInterfaceList_.FrameSequence(Rect::Around(meshSceneObject->Position(), kFrameSize), kFrameJitter));
  // Clicks aren't looked at while the card grows or for 0.2 seconds after, so a hasty tap doesn't
  // dismiss it unread.
  co_await Seconds(kShortestShow);
  co_await Until([] { return InputManager::Instance()->GetClickDown(); });
  PlayInterfaceSound("click");
  co_await Seconds(kClosingTime);
  CloseCard();
}

// The frame's sparks are the card's own list, so no named particle sequence is left to stop.
void RecipeScreen::CloseCard() {
  sparkFrame_.Stop();
  sparklesInterfaceList_.FinishAll();
  MusicManager::Instance()->UnPause(kMusicFadeInTime);
  ShowHud(kToken);
  ReleasePlay(kToken);
  // This makes `IsCardVisible` false, which keeps a later `Abandon` from closing the card a second
  // time.
  meshSceneObject->SetActive(false);
}

}  // namespace grubbin
