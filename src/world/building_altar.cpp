/*
 * Runs an altar whose scroll bobs in the air until the hero comes near, then flies to him and
 * unlocks a recipe. Generation records the scroll's resting pose and shows or hides it by
 * scrollTaken, which is saved with the altar. Visible updates move the scroll and measure the
 * hero's distance; once he is close enough, TakeScrollSequence takes over, blocks his input, and
 * leads through the flight, the cheer and the recipe card before it gives control back.
 */
#include "world/building_altar.h"

#include "chamber_objects/item.h"
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "core/animation_framework.h"
#include "core/sounds_for_tile_object.h"
#include "economy/recipe_screen.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/big_particle_sparkle.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/particles_manager.h"
#include "story/character_duck_tutorial.h"

namespace grubbin {
namespace {

constexpr float kTakeDistance = 2;
constexpr float kLightFadeTime = 1;
constexpr float kPauseAfterCheer = 0.2f;
constexpr float kPauseBeforeCard = 0.3f;
constexpr Vec2 kSparkleRadius{0.1f, 0.7f};
constexpr Vec2 kBobReach{0.25f, 0.165f};
constexpr Vec2 kBobSpeed{2.66f, 2};
constexpr float kShadowShrink = 0.5f;

}  // namespace

void Building_Altar::Describe(Fields& fields) {
  Building::Describe(fields);
  fields("scrollSpriteRenderer", scrollSpriteRenderer);
  fields("scrollShadowSpriteRenderer", scrollShadowSpriteRenderer);
  fields("meshQuest", meshQuest);
  fields("recipeToUnlock", recipeToUnlock);
}

void Building_Altar::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &Building_Altar::OnGeneratedDelegate);
  onUpdateVisibleOnly.Add(this, &Building_Altar::OnUpdateVisibleDelegate);
}

StoredKeys Building_Altar::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = Building::GetSerializedDictionary(tile);
  keys.Write("scrollTaken", scrollTaken);
  return keys;
}

void Building_Altar::DeserializeFromDictionary(const StoredKeys& data) {
  Building::DeserializeFromDictionary(data);
  data.Read("scrollTaken", scrollTaken);
}

std::vector<Color> Building_Altar::GetParticleColors() { return {{1, 0, 0, 1}, {1, 0.92f, 0.016f, 1}}; }

void Building_Altar::OnGeneratedDelegate() {
  // The bobbing adds its offset to these stored values and not to the current ones, which would
  // make the scroll drift away.
  scrollPosition_ = scrollSpriteRenderer->GetNode().LocalPosition();
  scrollShadowPosition_ = scrollShadowSpriteRenderer->GetNode().LocalPosition();
  scrollShadowScale_ = scrollShadowSpriteRenderer->GetNode().LocalScale();
  UpdateScrollVisibility();
  meshQuest->SetActive(false);
  // A game saved while the scroll flew stores it as taken, before its card granted the recipe: granted here.
  const Ref<Recipe> recipe = RecipesManager::Instance()->GetRecipeWith(recipeToUnlock);
  // The access check keeps later loads from granting the recipe again.
  if (scrollTaken && recipe && recipe->accessType != Recipe::AccessType::Accessible) recipe->OnCommonPoopRecipe();
}

void Building_Altar::UpdateScrollVisibility() {
  scrollSpriteRenderer->GetNode().SetActive(!scrollTaken);
  scrollShadowSpriteRenderer->SetEnabled(!scrollTaken);
  // The altar is enabled only while it has its scroll, and OnUpdateVisibleDelegate does nothing on
  // a disabled one.
  SetEnable(!scrollTaken);

  // Starting and stopping must use the same name, or the sparkles would outlast the scroll.
  const std::string sparkles = "altar_" + recipeToUnlock;
  if (scrollTaken) {
    ParticlesManager::Instance()->StopParticleSequence(this, sparkles);
  } else {
    ParticlesManager::Instance()->CreateParticleSequenceSparks(
        sparkles, false, &scrollSpriteRenderer->GetNode(), this, kSparkleRadius,
        BigParticle_Sparkle::GetSequenceIntervalRange(), GetParticleColors());
  }
}

void Building_Altar::OnUpdateVisibleDelegate() {
  // During the flight scrollTaken is still false, so takingInProgress has to stop the bobbing,
  // which would pull the scroll back, and a second start of the sequence.
  if (takingInProgress || scrollTaken || !IsEnable()) return;
  const Vec2 offset = kBobReach * Vec2(std::cos(kBobSpeed.x * Time::Now()), std::cos(kBobSpeed.y * Time::Now()));
  scrollSpriteRenderer->GetNode().SetLocalPosition(scrollPosition_ + offset);
  Node& shadow = scrollShadowSpriteRenderer->GetNode();
  // The shadow follows sideways only, as it stays on the ground. Height shows in its size: at the
  // top, 0.165 up, it shrinks to 1 - 0.5 * 0.165 = 0.9175, and at the bottom it grows to 1.0825.
  shadow.SetLocalPosition(scrollShadowPosition_ + Vec2(offset.x, 0));
  shadow.SetLocalScale(scrollShadowScale_ * (1 - kShadowShrink * offset.y));

  if (Distance(Player::Instance()->GetPosition(), GetPosition()) < kTakeDistance) Start(TakeScrollSequence());
}

void Building_Altar::TakeScroll() {
  SetLightVisible(false, kLightFadeTime);
  // Set before the update below, which reads it to hide the scroll and stop the sparkles.
  scrollTaken = true;
  UpdateScrollVisibility();
}

Sequence Building_Altar::TakeScrollSequence() {
  const Ref<Player> hero = Player::Instance();
  const Ref<CameraManager> camera = CameraManager::Instance();
  takingInProgress = true;
  // This hold lasts until the end of the sequence, while "collect_scroll" covers just the card.
  // Each must be removed under the name it was added with, or the hero stays blocked.
  hero->AddInputAndPauseBlocker("takescroll");
  hero->PlayerStopMove(true);
  scrollSpriteRenderer->sortingOrder = 1;
  co_await Item::MagnetToPlayerSequence(&scrollSpriteRenderer->GetNode(), this, "takescroll");

  // From here on a save stores the scroll as taken, although the recipe only comes with the card.
  // OnGeneratedDelegate makes up for a game left in between.
  TakeScroll();
  hero->soundsForObject->Play("happy");
  hero->animationFramework->StartAnimation("happy", false);
  // The length is read after the start, so it is that of the cheer; one of 1.5 seconds makes a
  // wait of 1.7.
  co_await Seconds(hero->animationFramework->GetDurationTime() + kPauseAfterCheer);

  camera->MoveCameraTo(GetPosition(), camera->standardMoveToCharacterSpeed);
  hero->LoopFacingAnimation("idle");
  hero->AddInputBlocker("collect_scroll");
  co_await Seconds(kPauseBeforeCard);
  co_await ShowRecipeSequence();
  hero->RemoveInputBlocker("collect_scroll");

  if (duckTutorial && IngameInterface::Instance()->IsFirstPoop()) {
    duckTutorial->ChangeState(Character_DuckTutorial::State::TutorialCanPoo);
  }
  // The release would be lost on a camera that is still on its way.
  co_await Until([camera] { return !camera->IsMoveInProgressOnlyMove(); });
  camera->SendMoveEndEvent();
  hero->RemoveInputAndPauseBlocker("takescroll");
  takingInProgress = false;
}

// The card is filled at the call, and the recipe is granted by the callback handed to it, not
// here. The callback holds its own reference to the recipe. recipeToUnlock must name a known
// recipe, since its product id is read straight away.
Sequence Building_Altar::ShowRecipeSequence() {
  const Ref<Recipe> recipe = RecipesManager::Instance()->GetRecipeWith(recipeToUnlock);
  const Ref<RecipeScreen> card = IngameInterface::Instance()->recipeScreen;
  card->SetWith(recipe);
  return card->ShowRecipeSequence(recipe->GetProductId(), [recipe] { recipe->OnCommonPoopRecipe(); });
}

}  // namespace grubbin
