#pragma once

#include "interface/ingame_button.h"

namespace grubbin {

/// One of the two answers under a question. It only notes a tap; the cloud reads and clears that.
class ConversationButton : public IngameButton {
 public:
  void Describe(Fields& fields) override;
  void AwakeIngameButton() override;
  void UpdateIngameButton() override;
  void OnClick() override;
  bool IsTouchInRadius() override;

  void ResetClick() { clicked = false; }
  void SetDefaultColors(Color iconColor, Color textColor);
  /// `cloudOffset` is its place along the cloud.
  void StartFadeIn(float seconds, float cloudOffset);
  void StartFadeOut(float seconds, float scaleUp);

  float squashAmplitude = 0.04f;
  Vec2 squashFrequencyRange{3, 4};

  bool clicked = false;

 private:
  Sequence FadeOutSequence(float seconds, float scaleUp);
  void SetAlpha(float alpha);
  void SetUsable(bool usable);

  float squashProgress_ = 0;
  float squashFrequency_ = 1;
  /// Keeps the tap that brought the question from answering it.
  float cooldownAfterFadeIn_ = 0;
  SequenceHandle fade_;
  bool fadingOut_ = false;
};

}  // namespace grubbin
