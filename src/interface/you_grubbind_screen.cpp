/*
 * Runs the death screen from its text to the end of the prize wheel. ShowSequence fades text and
 * background in together while a second sequence slowly enlarges the text, then waits for a click
 * or for waitTime and opens the wheel. It leaves both parts active; HideAnimationSequence is what
 * removes them.
 */
#include "interface/you_grubbind_screen.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/wheel_of_fartune_screen.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "interface/fade_manager.h"
#include "interface/interface.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr float kDelay = 0.4f;
constexpr float kFadeInTime = 2;
constexpr float kFadeOutTime = 0.12f;
/// The time in which the text would grow to twice its size.
constexpr float kGrowthTime = 50;

}  // namespace

void YouGrubbindScreen::Describe(Fields& fields) {
  fields("youDiedRichText", youDiedRichText);
  fields("backgroundSpriteRenderer", backgroundSpriteRenderer);
  fields("waitTime", waitTime);
}

void YouGrubbindScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, [this] { SetPartsActive(false); });
  FitBackground();
  SetPartsActive(false);
}

void YouGrubbindScreen::FitBackground() { FadeManager::ScaleToScreenSize(&backgroundSpriteRenderer->GetNode()); }

void YouGrubbindScreen::SetPartsActive(bool active) {
  youDiedRichText->GetNode().SetActive(active);
  backgroundSpriteRenderer->GetNode().SetActive(active);
}

void YouGrubbindScreen::SetAlpha(float alpha) { youDiedRichText->color.a = backgroundSpriteRenderer->color.a = alpha; }

Sequence YouGrubbindScreen::ShowSequence() {
  youDiedRichText->text = Localised("grubbin_text");
  co_await Seconds(kDelay);

  PlayInterfaceSound("death");
  SetPartsActive(true);
  // The growth runs beside the fade and the wait, and has no end of its own, so the handle is kept
  // to stop it.
  const SequenceHandle growth = Start(ScaleAnimationSequence());
  co_await Tween(kFadeInTime, [this](float p) { SetAlpha(p); });
  // Clicks count only from here, not during the fade. Untouched, the wheel comes after 0.4 + 2 + 3
  // = 5.4 s by default.
  for (float time = waitTime; time > 0 && !InputManager::Instance()->GetClickUp(); time -= kFrameTime)
    co_await NextFrame();
  growth.Stop();

  const auto wheel = WheelOfFartuneScreen::Instance();
  wheel->ShowWheelOfFartune();
  // Whoever awaits this sequence continues only when the wheel is done. That relies on
  // showInProgress being set by the time the call above returns.
  co_await Until([wheel] { return !wheel->showInProgress; });
}

Sequence YouGrubbindScreen::ScaleAnimationSequence() {
  // Adds 0.02 per second, so the text reaches 1.1 after 5 s. Each run starts again from 1.
  for (float scale = 1;; scale += kFrameTime / kGrowthTime) {
    youDiedRichText->GetNode().SetLocalScale(scale);
    co_await NextFrame();
  }
}

Sequence YouGrubbindScreen::HideAnimationSequence(bool withanimation) {
  if (withanimation) {
    co_await Tween(kFadeOutTime, [this](float p) { SetAlpha(1 - p); });
    // Full opacity returns in the same step that deactivates the parts, so it is not seen and the
    // next use does not start from transparent parts.
    SetAlpha(1);
  }
  SetPartsActive(false);
}

}  // namespace grubbin
