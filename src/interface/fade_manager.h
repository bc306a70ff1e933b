#pragma once

#include <functional>
#include <string>

#include "core/singleton_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"

namespace grubbin {

class Renderer;
class SpriteRenderer;
class Text;

/// Darkens and clears the screen, with a plain cover or a poop-shaped iris, and changes the scene behind the iris.
/// A fade of a kind that is running already is refused, and gives an empty handle. Callers must not overlap two kinds.
class FadeManager : public SingletonBehaviour<FadeManager> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnScreenResized() override { FitCover(); }

  SequenceHandle StartFadeIn(float time);
  /// `fadeLayer` is the cover's sorting order.
  SequenceHandle StartFadeOut(float time, int fadeLayer = 0);
  void SetFullFadeOut() { SetCoverAlpha(1); }

  /// Shows the chapter card first when one is pending.
  SequenceHandle StartFadeInWithPoop(float time, Vec2 fadePoint);
  SequenceHandle StartFadeOutWithPoop(float time, Vec2 fadePoint, std::string changeSceneAfter,
                                      std::function<void()> afterFadeAction = {});

  bool IsFadeInProgress() const;
  Sequence WaitForFade();

  /// Stretches a picture of 1 x 1 units over the screen, and returns its scale.
  static Vec2 ScaleToScreenSize(Ref<Node> go, Ref<Node> parentGo = {});
  /// `factor` is 0 for a closed hole and 1 for one that uncovers the whole screen.
  void DrawPoopBorder(Vec2 fadePoint, float factor);

  Sequence ShowChapterDescription(std::string chapterText, std::string titleText);
  Sequence HideChapterDescription();
  void ImmediatelyShowChapterDescription();
  void ImmediatelyHideChapterDescription();

  Ref<SpriteRenderer> fadePlainSpriteRenderer;
  Curve fadePoopProgressCurve;
  Ref<SpriteRenderer> fadePoopMaskSpriteRenderer;
  Ref<SpriteRenderer> fadeFadeLeftSpriteRenderer;
  Ref<SpriteRenderer> fadeFadeRightSpriteRenderer;
  Ref<SpriteRenderer> fadeFadeTopSpriteRenderer;
  Ref<SpriteRenderer> fadeFadeBottomSpriteRenderer;
  float fadePoopScale = 1;
  Ref<SpriteRenderer> ornament1SpriteRenderer;
  Ref<SpriteRenderer> ornament2SpriteRenderer;
  Ref<Text> chapterRichText;
  Ref<Text> titleRichText;

  float progress = 0;
  bool FadeInInProgress = false;
  bool FadeInWithPoopInProgress = false;
  bool FadeOutInProgress = false;
  bool FadeOutWithPoopInProgress = false;
  Vec2 fadeScale;
  Color color = kBlack;

 private:
  void FitCover();
  Sequence PlainFadeSequence(bool* running, float time, float goal);
  Sequence FadeInWithPoopSequence(float time, Vec2 fadePoint);
  Sequence FadeOutWithPoopSequence(float time, Vec2 fadePoint, std::string changeSceneAfter,
                                   std::function<void()> afterFadeAction);
  /// Asks for every size that the iris grows through.
  void PreloadPoopBorder(Vec2 fadePoint);
  void Advance(float time, float goal);
  void SetCoverAlpha(float alpha);
  bool HasChapterCard() const;
  std::vector<Ref<Renderer>> ChapterCard() const;
  void SetChapterCardAlpha(float alpha);
};

}  // namespace grubbin
