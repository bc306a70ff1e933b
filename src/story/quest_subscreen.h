#pragma once

#include "engine/scene/node.h"

namespace grubbin {

class Quest;
class RescaleInterface;
class SpriteRenderer;
class Text;

struct QuestShowOptions {
  /// Opens in the middle of the screen, and holds the game until a tap.
  bool blockInputAndShowInCenter = false;
  /// Lets the screen settle for a moment first.
  bool defaultCooldown = false;
  /// With a jingle and a message line.
  bool withSound = false;
};

/// The paper scroll of the HUD that tells the player what to do next.
class QuestSubscreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnScreenResized() override;

  /// Cuts a running show short. The scroll opens once no talk, camera move, shop or fade is in the way.
  void ShowQuest(Ref<Quest> quest, QuestShowOptions options = {});
  /// Ends a show at any point, and lets go of whatever it holds.
  void ForceHide();
  void HideImmediatelyQuest();
  void SetVisible(bool visible) { myTransform->SetActive(visible); }

  bool IsVisible() const { return totalShowInProgress; }
  bool IsVisibleTillHidePossibility() const { return toHidePossibilityShowInProgress; }
  bool IsVisibleAfterFadeInAnimation() const { return waitToHideInProgress; }

  Ref<Node> myTransform;
  Ref<Node> meshSceneObject;
  Ref<Node> rollSceneObject;
  Ref<Node> paperPivotSceneObject;
  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<SpriteRenderer> iconSpriteRenderer;
  /// Tells the player that the centred scroll waits for a tap; the discovery card's own words.
  Ref<Text> tapHintText;
  Ref<RescaleInterface> rescaleInterface;
  float paperFadeInAnimationTime = 0.33f;
  float textsFadeInTime = 0.4f;
  /// These two are the other way round: the texts fade for the first, and the paper rolls up for the second.
  float paperFadeOutAnimationTime = 0.33f;
  float textsFadeOutTime = 0.4f;

  /// From the request until the scroll is hidden again.
  bool totalShowInProgress = false;
  /// From the request until its texts have faded in.
  bool toHidePossibilityShowInProgress = false;
  /// It is on screen.
  bool showInProgress = false;
  /// From the end of the fade-in on.
  bool waitToHideInProgress = false;

 private:
  Sequence ShowSequence(Ref<Quest> quest, QuestShowOptions options);
  Sequence WaitUntilCalm(bool defaultCooldown);
  void Appear(Quest& quest, const QuestShowOptions& options);
  Sequence WaitToHideSequence(bool centred);
  Sequence SlideToCornerSequence();
  void Release();
  float CentreScale() const;
  void ReleaseCamera();
  void SetUnrolled(float progress);
  void SetContentsAlpha(float alpha);
  void SetTapHintVisible(bool visible);

  Vec2 rollStartPosition_{0};
  SequenceHandle questShowHandle_;
  bool holdsCamera_ = false;
  bool holdsHud_ = false;
  bool holdsMusic_ = false;
};

}  // namespace grubbin
