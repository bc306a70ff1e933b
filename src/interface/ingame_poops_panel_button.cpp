/*
 * Shows one poop kind's button: its picture, its count against the limit, and the hints and
 * effects around it. `SetWith` has to come first, since the number, the text colour and the
 * selection all read `myRecipe->product`. A click changes nothing here but goes to the panel's
 * `SelectThisPoop`. The shake moves the node around `defaultPosition`, so `SetDefaultPosition`
 * must be called again whenever the button gets a new place.
 */
#include "chamber_objects/recipe.h"
#include "enemies/health_bar.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "interface/interface.h"
#include "interface/play_state.h"
#include "interface/screen_effects.h"
#include "interface/selection_marker.h"
#include "world/tile_object_interface.h"

namespace grubbin {
namespace {

constexpr Color kHurtColor{1, 0, 0, 1};
constexpr float kHurtAmplitude = 0.06f;

// What counts against the kind's limit: an upgraded kind shares its base kind's, as the poop button counts it.
int NumberOf(Ref<Poop> kind) {
  // Without a hero the count is 0, so the number can still be written.
  const auto hero = Player::DoesInstanceExist();
  return hero ? hero->GetPoopNumber(kind->basePoop ? kind->basePoop : kind) : 0;
}

bool IsHeroAlive() {
  const auto hero = Player::DoesInstanceExist();
  return hero && !hero->IsPlayerDead();
}

}  // namespace

void IngamePoopsPanelButtonPoop::Describe(Fields& fields) {
  IngameButton::Describe(fields);
  fields("meshTutorial", meshTutorial);
  fields("indicatorSpriteRenderer", indicatorSpriteRenderer);
}

void IngamePoopsPanelButtonPoop::UpdateIngameButton() {
  const auto& buttons = IngamePoopsPanel::Instance()->poopButtonsList;
  // The hint belongs to the second button, and only while there are exactly two.
  const bool isHintTarget = buttons.size() == 2 && buttons[1] == this;
  PointWith(meshTutorial, isHintTarget && IngameInterface::Instance()->changePoopExplainMeshShowing, 1);
  // This asks after all the hero's poops, not just those of this button's kind.
  indicatorSpriteRenderer->SetEnabled(
      isVisible && std::ranges::any_of(HeroPoops(), [](const auto& poop) { return poop->CanAttack(); }));
}

void IngamePoopsPanelButtonPoop::OnClick() {
  if (!IsVisible()) return;
  const auto panel = IngamePoopsPanel::Instance();
  panel->SelectThisPoop(myRecipe);
  panel->SelectThisPoop(nullptr);
}

void IngamePoopsPanelButtonPoop::UpdateButtonsColors(bool enabled) {
  IngameButton::UpdateButtonsColors(enabled);
  // Set after the base call so that this colour has the last word: with 3 of 3 the number looks
  // disabled even on an enabled button.
  if (enabled && IsVisible() && NumberOf(myRecipe->product) == myRecipe->product->GetMaxNumber()) {
    additionalText->color = Interface::Instance()->interfaceButtonTextDisabledColor;
  }
}

void IngamePoopsPanelButtonPoop::SetWith(Ref<Recipe> recipe) {
  myRecipe = recipe;
  SetSprite(recipe->product->poopButtonImage);
  UnselectThis();
}

void IngamePoopsPanelButtonPoop::RefreshNumber() {
  SetAdditionalText(fmt::format("{}/{}", NumberOf(myRecipe->product), myRecipe->product->GetMaxNumber()));
}

void IngamePoopsPanelButtonPoop::SelectThis() {
  Pulse();
  for (const auto& poop : HeroPoopsLike(*myRecipe->product)) {
    poop->selectionMarker->ShowUnderTileObjectWith(SelectionMarker::Type::PoopSentToAttack);
    const auto overhead = poop->GetTileObjectInterface();
    if (overhead && overhead->meshHealthBar) overhead->meshHealthBar->OnRefreshInterface();
  }
}

void IngamePoopsPanelButtonPoop::UnselectThis() {
  spriteRendererFrame->color = Interface::Instance()->panelWithPoopsFrameDefaultColor;
}

Sequence IngamePoopsPanelButtonPoop::HurtSequence(float redTime) {
  StartThrill(kHurtAmplitude, redTime);
  // Must be cleared again at the end. `OnDisabled` clears it too, for a sequence that is cut
  // during the wait.
  blockColorize = true;
  spriteRendererIcon->color = kHurtColor;
  co_await Seconds(redTime);
  blockColorize = false;
}

Sequence IngamePoopsPanelButtonPoop::ThrillSequence(float amplitude, float time) {
  // Each frame starts from `defaultPosition` and not from the last shaken place, so the offsets
  // never add up. The hero's death ends the shake early, and the line after the loop still puts
  // the button back.
  for (float progress = 0; progress < 1 && IsHeroAlive();) {
    progress = StepProgress(progress, time);
    GetNode().SetLocalPosition(defaultPosition + amplitude * RandomDirection());
    co_await NextFrame();
  }
  GetNode().SetLocalPosition(defaultPosition);
}

}  // namespace grubbin
