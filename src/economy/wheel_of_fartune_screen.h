/*
 * Declares the state and calls of a singleton screen that shows a wheel, spins it and ends in a
 * prize or in an exit without one. Callers show the screen and start the wheel through plain
 * methods, while the longer work is declared as private sequences. The flags and the wheel's speed
 * and angle live on the one instance, so these methods and sequences share the same spin.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

class InterfaceAttachTo;
class SpriteRenderer;
class Text;
class WheelOfFartuneExitButton;
class WheelOfFartuneStartButton;
class WheelPrizeSlot;

/// The prize wheel after the hero's death. Every prize revives him on the spot; leaving it is the real death.
class WheelOfFartuneScreen : public SingletonBehaviour<WheelOfFartuneScreen> {
 public:
  /// The first six are the sectors, in the order of the wheel's angle.
  enum class FartuneType { Hearts, Coins, Scrolls, HalfHeart, Freeze, Ad, DeathByCancel };

  struct WheelPrizeEntry {
    void Describe(Fields& fields);

    FartuneType type = FartuneType::Hearts;
    Ref<WheelPrizeSlot> prizeTemplate;
    Ref<InterfaceAttachTo> iconAttachScript;
  };

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;
  void Update() override;

  void ShowWheelOfFartune();
  // Goes straight to the immediate version, so both names hide the screen in the same way.
  void HideWheelOfFartune() { ImmediatelyHideWheelOfFartuneScreen(); }
  void ImmediatelyShowWheelOfFartuneScreen();
  void ImmediatelyHideWheelOfFartuneScreen();
  void StartWheel();
  // The status is a view, so its text must outlive the call and has to be copied if it is kept for
  // longer.
  void ExitFromWheelWithoutPrize(std::string_view status);

  /// Null when there is none.
  const WheelPrizeEntry* GetWheelPrizeEntryWith(FartuneType type) const;
  FartuneType GetFartuneType() const;
  static int CoinPrizeFor(int coinsCollected);
  bool IsVisible() const { return visible; }
  bool IsShowInProgress() const { return showInProgress; }

  Ref<Node> wheelStartPositionHelper;
  Ref<Node> indicatorStartPositionHelper;
  Ref<Node> wheel;
  Ref<Node> handMesh;
  std::vector<Ref<SpriteRenderer>> backgroundSpriteRenderers;
  std::vector<Ref<SpriteRenderer>> frameSpriteRenderers;
  Ref<SpriteRenderer> indicatorSpriteRenderer;
  Ref<WheelOfFartuneStartButton> startButton;
  Ref<Text> titleLabel;
  Ref<Text> descriptionLabel;
  Ref<WheelOfFartuneExitButton> exitButton;
  Ref<Node> startSparksHelper;
  Ref<Node> endSparksHelper;
  float firstWaitForSparks = 2;
  float allRestWaitForSparks = 1.5f;
  float sparksSpeed = 4;
  // Growing the vector can move its elements, so a pointer to an entry must not be kept across a
  // change of the list.
  std::vector<WheelPrizeEntry> wheelPrizesEntries;
  float idleSpeed = 8;
  float startSpeed = 28;
  float startAccelraionTime = 0.6f;
  Vec2 startStableTime{1, 1.5f};
  Vec2 startBreakingTime{1, 1.5f};

  /// In degrees a second, and degrees.
  float currentSpeed = 0;
  float wheelAngle = 0;
  bool visible = false;
  bool idle = true;
  bool showInProgress = false;
  bool startWheelInProgress = false;

 private:
  static constexpr std::string_view kToken = "wheel";

  static void Report(std::string_view status);
  void SetBoardVisible(bool shown);
  void SetWheelVisible(bool shown);
  Sequence ShowSequence();
  Sequence StartWheelSequence();
  Sequence SpinSequence();
  Sequence SwipeSequence();
  Sequence SparksAnimationSequence();
  void StopHand();
  void TurnWheel();
  void Reset();

  Sequence PrizeSequence(FartuneType type);
  // The text is taken by value, so a suspended coroutine owns its copy and does not depend on the
  // caller's buffer.
  Sequence WaitForRewardPopup(FartuneType type, std::string text);
  Sequence DeathOnCancel();

  SequenceHandle handSequence_;
};

}  // namespace grubbin
