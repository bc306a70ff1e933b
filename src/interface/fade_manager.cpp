/*
 * Runs the screen fades as sequences that move one shared `progress` between 0 and 1, redraw and
 * then yield a frame. The plain fades turn it into the alpha of a single cover; the iris fades
 * pass it through a curve to size a mask, with four bars filling the screen around it. Each
 * sequence holds its own running flag, by which a second start of the same kind is refused. The
 * opening iris may show a chapter card before it grows, and the closing one ends by clearing the
 * world and, if asked, loading a scene.
 */
#include "interface/fade_manager.h"

#include "core/texts_from_csv.h"
#include "core/unload_resources.h"
#include "economy/rewarded_ad.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "interface/camera_manager.h"
#include "interface/play_state.h"
#include "saves/save_slots_manager.h"
#include "world/world.h"
#include "world/world_changer_info.h"

namespace grubbin {
namespace {

// Each iris fade blocks the hero's input under its own token, and lifts the block with the same
// token when it ends.
constexpr std::string_view kOpeningToken = "fade_in_poop";
constexpr std::string_view kClosingToken = "fadeout_withpoop";

// The side of a bar's picture at scale 1, in units: a bar that must be 2.56 wide gets the scale 2.
constexpr float kCoverSize = 1.28f;
constexpr float kCardFadeInTime = 1;
constexpr float kCardHoldTime = 2.4f;
constexpr float kCardFadeOutTime = 0.4f;
constexpr int kIrisSizesAsked = 256;

/// A cover that has no room left vanishes.
void PlaceCover(const SpriteRenderer& cover, Vec2 centre, Vec2 size) {
  cover.GetNode().SetLocalPosition(centre);
  cover.GetNode().SetLocalScale(size.x > 0 && size.y > 0 ? size / kCoverSize : Vec2(0));
}

bool IsSaveIconShowing() {
  const auto slots = SaveSlotsManager::DoesInstanceExist();
  return slots && slots->saveIconInProgress;
}

}  // namespace

void FadeManager::Describe(Fields& fields) {
  fields("fadePlainSpriteRenderer", fadePlainSpriteRenderer);
  fields("fadePoopProgressCurve", fadePoopProgressCurve);
  fields("fadePoopMaskSpriteRenderer", fadePoopMaskSpriteRenderer);
  fields("fadeFadeLeftSpriteRenderer", fadeFadeLeftSpriteRenderer);
  fields("fadeFadeRightSpriteRenderer", fadeFadeRightSpriteRenderer);
  fields("fadeFadeTopSpriteRenderer", fadeFadeTopSpriteRenderer);
  fields("fadeFadeBottomSpriteRenderer", fadeFadeBottomSpriteRenderer);
  fields("fadePoopScale", fadePoopScale);
  fields("ornament1SpriteRenderer", ornament1SpriteRenderer);
  fields("ornament2SpriteRenderer", ornament2SpriteRenderer);
  fields("chapterRichText", chapterRichText);
  fields("titleRichText", titleRichText);
}

// The cover starts with the colour set on its sprite. Sending its own alpha back through
// SetCoverAlpha looks redundant, but it also switches the renderer off when that alpha is 0.
void FadeManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  ImmediatelyHideChapterDescription();
  color = fadePlainSpriteRenderer->color;
  FitCover();
  SetCoverAlpha(color.a);
}

void FadeManager::FitCover() { fadeScale = ScaleToScreenSize(&fadePlainSpriteRenderer->GetNode()); }

// Dividing by the parent's scale cancels it out: a half size of (8, 4.5) gives (16, 9) without a
// parent and (8, 4.5) under a parent of scale 2. FitCover passes no parent, so `fadeScale` is also
// the screen's size in units, and DrawPoopBorder relies on that.
Vec2 FadeManager::ScaleToScreenSize(Ref<Node> go, Ref<Node> parentGo) {
  go->SetLocalScale(2.0f * CameraManager::BaseHalfSize() / (parentGo ? parentGo->LocalScale() : Vec2(1)));
  return go->LocalScale();
}

bool FadeManager::IsFadeInProgress() const {
  return FadeInInProgress || FadeOutInProgress || FadeInWithPoopInProgress || FadeOutWithPoopInProgress;
}

// The first test comes a frame late, so that a fade which starts later in the present frame is not
// missed.
Sequence FadeManager::WaitForFade() {
  co_await NextFrame();
  co_await Until([] { return !IsFading(); });
}

// Progress stands still while an advert runs, so the fade goes on afterwards from where it
// stopped. Only the sign of `goal` matters here. The clamp makes progress land exactly on 0 or 1
// (0.98 plus a step of 0.05 gives 1), and without it the loop that compares progress with its goal
// might never end.
void FadeManager::Advance(float time, float goal) {
  const auto advert = RewardedAd::DoesInstanceExist();
  if (advert && advert->isAdInProgress) return;
  const float step = StepProgress(0, time);
  progress = Clamp01(goal > 0 ? progress + step : progress - step);
}

SequenceHandle FadeManager::StartFadeIn(float time) {
  return FadeInInProgress ? SequenceHandle() : Start(PlainFadeSequence(&FadeInInProgress, time, 0));
}

SequenceHandle FadeManager::StartFadeOut(float time, int fadeLayer) {
  if (FadeOutInProgress) return {};
  // Set only once the call is accepted, so a refused call does not move the cover of the running
  // fade to another layer.
  fadePlainSpriteRenderer->sortingOrder = fadeLayer;
  return Start(PlainFadeSequence(&FadeOutInProgress, time, 1));
}

Sequence FadeManager::PlainFadeSequence(bool* running, float time, float goal) {
  *running = true;
  // The fade takes up from the cover's present alpha, so there is no jump: at 0.4, a fade out has
  // only 0.6 left to climb.
  progress = color.a;
  do {
    Advance(time, goal);
    SetCoverAlpha(progress);
    co_await NextFrame();
  } while (progress != goal);
  *running = false;
}

void FadeManager::SetCoverAlpha(float alpha) {
  color.a = alpha;
  fadePlainSpriteRenderer->color = color;
  fadePlainSpriteRenderer->SetEnabled(alpha > 0);
}

void FadeManager::DrawPoopBorder(Vec2 fadePoint, float factor) {
  // It closes on a point of the world, as large as in a window of that height and 4:3 or wider.
  const Vec2 shownAt = InterfacePointOver(fadePoint);
  const Vec2 hole = shownAt - MainCameraPosition();
  Node& mask = fadePoopMaskSpriteRenderer->GetNode();
  mask.SetPosition(shownAt);
  // A hole off the centre has further to go before the whole screen is free.
  mask.SetLocalScale((fadePoopScale * Camera::InterfaceStretch() + Length(hole)) * factor);

  // Measured after the mask has been moved and scaled, because the bars must meet its edges as
  // they are now.
  const Vec2 maskSize = fadePoopMaskSpriteRenderer->Bounds().Size();
  // `before` is the room left of and below the mask, `after` the room right of and above it. With
  // a screen 16 wide, a mask 4 wide and the hole at x = 2, they are 8 and 4: the left bar spans -8
  // to 0, the mask 0 to 4 and the right bar 4 to 8. Room turns negative when the mask reaches past
  // an edge, and PlaceCover then hides that bar.
  const Vec2 before = (fadeScale - maskSize) / 2.0f + hole;
  const Vec2 after = (fadeScale - maskSize) / 2.0f - hole;
  const float barWidth = fadeScale.x * kCoverSize;
  PlaceCover(*fadeFadeLeftSpriteRenderer, {(before.x - fadeScale.x) / 2, hole.y}, {before.x, maskSize.y});
  PlaceCover(*fadeFadeRightSpriteRenderer, {(fadeScale.x - after.x) / 2, hole.y}, {after.x, maskSize.y});
  // The upper and lower bars run past both sides of the screen, while the side bars are only as
  // high as the mask, so together they also fill the corners.
  PlaceCover(*fadeFadeTopSpriteRenderer, {0, (fadeScale.y - after.y) / 2}, {barWidth, after.y});
  PlaceCover(*fadeFadeBottomSpriteRenderer, {0, (before.y - fadeScale.y) / 2}, {barWidth, before.y});
}

void FadeManager::PreloadPoopBorder(Vec2 fadePoint) {
  // Asked before the first frame of the fade, each copy of the iris comes with the scene's pictures, not in a frame of
  // the fade on a page of its own.
  const SpriteRenderer& mask = *fadePoopMaskSpriteRenderer;
  // Both ends are included, which makes 257 sizes. Each step really moves the mask and the bars,
  // since the preload needs the mask's world transform, so the border is left as the last step
  // drew it.
  for (int step = 0; step <= kIrisSizesAsked; ++step) {
    DrawPoopBorder(fadePoint, fadePoopProgressCurve.Evaluate(static_cast<float>(step) / kIrisSizesAsked));
    mask.sprite.Preload(mask.GetNode().WorldTransform());
  }
}

SequenceHandle FadeManager::StartFadeInWithPoop(float time, Vec2 fadePoint) {
  return FadeInWithPoopInProgress ? SequenceHandle() : Start(FadeInWithPoopSequence(time, fadePoint));
}

Sequence FadeManager::FadeInWithPoopSequence(float time, Vec2 fadePoint) {
  BlockHeroInput(kOpeningToken, true);
  FadeInWithPoopInProgress = true;
  PreloadPoopBorder(fadePoint);
  // Puts the iris back to its starting size after the preload, and it stays there for as long as
  // the chapter card is up.
  DrawPoopBorder(fadePoint, fadePoopProgressCurve.Evaluate(0));

  if (!World::chamberChangerInfo->chapterText.empty()) {
    co_await ShowChapterDescription(World::chamberChangerInfo->chapterText, World::chamberChangerInfo->titleText);
    co_await Seconds(kCardHoldTime);
    co_await HideChapterDescription();
    World::chamberChangerInfo->OnChapterTextDisplayed();
  }

  progress = 0;
  do {
    Advance(time, 1);
    co_await NextFrame();
    DrawPoopBorder(fadePoint, fadePoopProgressCurve.Evaluate(progress));
  } while (progress < 1);
  // DrawPoopBorder sets the scale anew, so the next iris fade needs nothing restored.
  fadePoopMaskSpriteRenderer->GetNode().SetLocalScale(0);
  FadeInWithPoopInProgress = false;
  BlockHeroInput(kOpeningToken, false);
}

SequenceHandle FadeManager::StartFadeOutWithPoop(float time, Vec2 fadePoint, std::string changeSceneAfter,
                                                 std::function<void()> afterFadeAction) {
  if (FadeOutWithPoopInProgress) return {};
  return Start(FadeOutWithPoopSequence(time, fadePoint, std::move(changeSceneAfter), std::move(afterFadeAction)));
}

// The name and the action are taken by value, because the sequence uses them many frames after its
// caller has returned.
Sequence FadeManager::FadeOutWithPoopSequence(float time, Vec2 fadePoint, std::string changeSceneAfter,
                                              std::function<void()> afterFadeAction) {
  BlockHeroInput(kClosingToken, true);
  FadeOutWithPoopInProgress = true;
  // The preload ends on the curve's value at 1, which is also where the closing starts, so the
  // border already stands right during the waits below.
  PreloadPoopBorder(fadePoint);
  co_await NextFrame();
  co_await Until([] { return !IsInventoryOpen(); });

  progress = 1;
  do {
    Advance(time, 0);
    DrawPoopBorder(fadePoint, fadePoopProgressCurve.Evaluate(progress));
    co_await NextFrame();
  } while (progress > 0);

  // Runs once the iris has closed, and before the world is cleared, so the action can still use
  // it.
  if (afterFadeAction) afterFadeAction();
  // Gives a save that the action may have started a frame to show its icon before the wait looks
  // for it.
  co_await NextFrame();
  co_await Until([] { return !IsSaveIconShowing(); });
  World::Instance()->ClearArrays();
  // With an empty name the scene stays, and the iris is left as its last step drew it until
  // another fade opens it.
  if (!changeSceneAfter.empty()) {
    UnloadResources::Unload();
    CameraManager::SaveInterfaceBeforeNewScene();
    Stage::LoadScene(changeSceneAfter);
  }
  FadeOutWithPoopInProgress = false;
  BlockHeroInput(kClosingToken, false);
}

// The still camera's fades have no card, and a card that lacks a part is left out whole.
bool FadeManager::HasChapterCard() const {
  return ornament1SpriteRenderer && ornament2SpriteRenderer && chapterRichText && titleRichText;
}

// An incomplete card gives an empty list, so the loops that hide or tint its parts need no check
// of their own.
std::vector<Ref<Renderer>> FadeManager::ChapterCard() const {
  if (!HasChapterCard()) return {};
  return {ornament1SpriteRenderer, ornament2SpriteRenderer, chapterRichText, titleRichText};
}

void FadeManager::ImmediatelyShowChapterDescription() {
  // Needed in spite of the empty list, since the title and chapter texts are used directly below.
  if (!HasChapterCard()) return;
  for (const auto& part : ChapterCard()) part->GetNode().SetActive(true);
  titleRichText->sortingOrder = chapterRichText->sortingOrder;
}

void FadeManager::ImmediatelyHideChapterDescription() {
  for (const auto& part : ChapterCard()) part->GetNode().SetActive(false);
}

void FadeManager::SetChapterCardAlpha(float alpha) {
  for (const auto& part : ChapterCard()) part->color.a = alpha;
}

Sequence FadeManager::ShowChapterDescription(std::string chapterText, std::string titleText) {
  if (!HasChapterCard()) co_return;
  ImmediatelyShowChapterDescription();
  chapterRichText->text = Localised(chapterText);
  titleRichText->text = Localised(titleText);
  co_await Tween(kCardFadeInTime, [this](float p) { SetChapterCardAlpha(p); });
}

Sequence FadeManager::HideChapterDescription() {
  co_await Tween(kCardFadeOutTime, [this](float p) { SetChapterCardAlpha(1 - p); });
  ImmediatelyHideChapterDescription();
}

}  // namespace grubbin
