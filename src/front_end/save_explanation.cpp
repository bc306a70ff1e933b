/*
 * Fades an icon and its text in, holds them until a time limit or some input, fades them out and
 * loads the menu. Everything runs in the one sequence, and SetAlpha keeps both parts equally
 * visible.
 */
#include "front_end/save_explanation.h"

#include "core/texts_from_csv.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"

namespace grubbin {
namespace {

constexpr float kDelay = 2;

}  // namespace

void SaveExplanation::Describe(Fields& fields) {
  fields("timeMinimum", timeMinimum);
  fields("fadeInTime", fadeInTime);
  fields("fadeOutTime", fadeOutTime);
  fields("textSaveExplanationKey", textSaveExplanationKey);
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("explanationText", explanationText);
}

void SaveExplanation::SetAlpha(float alpha) {
  iconSpriteRenderer->color.a = alpha;
  explanationText->color.a = alpha;
}

Sequence SaveExplanation::ShowSequence() {
  TextsFromCSV::LoadUnlessLoaded();
  explanationText->text = Localised(textSaveExplanationKey);
  co_await Seconds(kDelay);
  co_await Tween(fadeInTime, [this](float p) { SetAlpha(p); });

  // Counted from the end of the fade-in: with a timeMinimum of 1 and the fade done at 3, the wait
  // ends at 4. Input is not looked at during the delay and the fade-in, though a key still held
  // afterwards counts.
  const float end = Time::Now() + timeMinimum;
  co_await NextFrame();
  co_await Until([end] { return Time::Now() >= end || Input::AnyKeyHeld() || !Input::Touches().empty(); });

  co_await Tween(fadeOutTime, [this](float p) { SetAlpha(1 - p); });
  Stage::LoadScene("menu");
}

}  // namespace grubbin
