/*
 * Offers the hero a way back through a spin and reads the prize from the angle at which the wheel
 * stops. If a rewarded ad is available the start button shows first, otherwise the spin begins
 * directly; a pad goes straight to the death sequence. StartWheelSequence repeats swipe and spin
 * until a real prize comes up, then hands over to PrizeSequence. Update moves wheelAngle by
 * currentSpeed while the sequences only steer that speed, so the wheel turns only while the screen
 * is visible.
 */
#include "economy/wheel_of_fartune_screen.h"

#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/rewarded_ad.h"
#include "economy/wheel/wheel_parts.h"
#include "enemies/boss_health_bar.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "interface/camera_manager.h"
#include "interface/interface.h"
#include "interface/interface_attach_to.h"
#include "interface/play_state.h"
#include "interface/screen_effects.h"
#include "interface/you_grubbind_screen.h"

namespace grubbin {
namespace {

using Globals::RandomFromTheRange;

constexpr std::string_view kSpinToken = "startwheel";
constexpr float kFullTurn = 360;
// Sectors of 60 degrees each. The sector number is cast to FartuneType, so the order of that enum
// has to match the order of the prizes on the wheel.
constexpr int kSectors = 6;
constexpr float kSpinningScale = 1.25f;
constexpr float kSpinningPointerDrop = 1;

constexpr float kShortestSwipe = 5;
constexpr float kSpeedPerUnitSwiped = 50;
constexpr float kHandSparkRadius = 0.5f;
constexpr float kPauseBeforePulse = 0.1f;
constexpr float kPauseAfterPulse = 0.7f;

// Brings any angle into the range from 0 up to, but not including, 360: 400 becomes 40 and -30
// becomes 330. At a full 360 GetFartuneType would arrive at sector 6, which has no prize.
float WithinOneTurn(float degrees) {
  const float angle = degrees - kFullTurn * std::floor(degrees / kFullTurn);
  // A tiny negative angle rounds up to the full turn.
  return std::clamp(angle, 0.0f, std::nextafter(kFullTurn, 0.0f));
}

}  // namespace

void WheelOfFartuneScreen::WheelPrizeEntry::Describe(Fields& fields) {
  fields("type", type);
  fields("prizeTemplate", prizeTemplate);
  fields("iconAttachScript", iconAttachScript);
}

void WheelOfFartuneScreen::Describe(Fields& fields) {
  fields("wheelStartPositionHelper", wheelStartPositionHelper);
  fields("indicatorStartPositionHelper", indicatorStartPositionHelper);
  fields("wheel", wheel);
  fields("handMesh", handMesh);
  fields("backgroundSpriteRenderers", backgroundSpriteRenderers);
  fields("frameSpriteRenderers", frameSpriteRenderers);
  fields("indicatorSpriteRenderer", indicatorSpriteRenderer);
  fields("startButton", startButton);
  fields("titleLabel", titleLabel);
  fields("descriptionLabel", descriptionLabel);
  fields("exitButton", exitButton);
  fields("startSparksHelper", startSparksHelper);
  fields("endSparksHelper", endSparksHelper);
  fields("firstWaitForSparks", firstWaitForSparks);
  fields("allRestWaitForSparks", allRestWaitForSparks);
  fields("sparksSpeed", sparksSpeed);
  fields("wheelPrizesEntries", wheelPrizesEntries);
  fields("idleSpeed", idleSpeed);
  fields("startSpeed", startSpeed);
  fields("startAccelraionTime", startAccelraionTime);
  fields("startStableTime", startStableTime);
  fields("startBreakingTime", startBreakingTime);
}

void WheelOfFartuneScreen::OnLoaded(std::string_view) {
  for (int sector = 0; sector < kSectors; ++sector) {
    const auto type = static_cast<FartuneType>(sector);
    const WheelPrizeEntry* entry = GetWheelPrizeEntryWith(type);
    // Ad needs an entry for its icon but no template, because landing there gives another spin and
    // no popup.
    if (!entry || (type != FartuneType::Ad && !entry->prizeTemplate)) {
      throw std::invalid_argument(fmt::format("the wheel lacks the prize {}", EnumName(type)));
    }
  }
}

void WheelOfFartuneScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, &WheelOfFartuneScreen::Reset);
  ImmediatelyHideWheelOfFartuneScreen();
}

void WheelOfFartuneScreen::Reset() {
  showInProgress = startWheelInProgress = false;
  ImmediatelyHideWheelOfFartuneScreen();
}

void WheelOfFartuneScreen::Update() {
  if (!visible) return;
  if (idle) currentSpeed = idleSpeed;
  wheelAngle += currentSpeed * kFrameTime;
  TurnWheel();
}

void WheelOfFartuneScreen::TurnWheel() { wheel->SetLocalRotation(wheelAngle); }

const WheelOfFartuneScreen::WheelPrizeEntry* WheelOfFartuneScreen::GetWheelPrizeEntryWith(FartuneType type) const {
  // The pointer leads into wheelPrizesEntries, so it holds only as long as that list does not
  // change.
  const auto found = std::ranges::find(wheelPrizesEntries, type, &WheelPrizeEntry::type);
  return found == wheelPrizesEntries.end() ? nullptr : &*found;
}

WheelOfFartuneScreen::FartuneType WheelOfFartuneScreen::GetFartuneType() const {
  // An angle of 130.7 is cut to 130, and 130 * 6 / 360 in whole numbers gives sector 2.
  // Multiplying first matters, since 6 / 360 alone would be 0.
  return static_cast<FartuneType>(static_cast<int>(WithinOneTurn(wheelAngle)) * kSectors / static_cast<int>(kFullTurn));
}

void WheelOfFartuneScreen::ShowWheelOfFartune() {
  // Hidden under the wheel's token. Both ways out show it again under the same one:
  // StartWheelSequence after the prize, DeathOnCancel before the restart.
  BossHealthBar::Instance()->Hide(kToken);
  if (InputManager::IsPad()) {
    YouGrubbindScreen::Instance()->Hide(true);
    HideHud(kToken);
    Start(DeathOnCancel());
    return;
  }
  ImmediatelyShowWheelOfFartuneScreen();
  if (RewardedAd::IsRewardedAdAvailable()) {
    Start(ShowSequence());
  } else {
    StartWheel();
  }
}

void WheelOfFartuneScreen::ImmediatelyShowWheelOfFartuneScreen() {
  YouGrubbindScreen::Instance()->Hide(false);
  HideHud(kToken);
  StopHero();
  GreyLights();
  HoldPlay(kToken);

  exitButton->GetNode().SetActive(true);
  // Lifts the blocker under which the last spin hid the exit button.
  exitButton->Show(kSpinToken);
  // The last spin left the wheel enlarged in the middle and the indicator moved, so both are put
  // back to their helpers.
  wheel->SetLocalPosition(wheelStartPositionHelper->LocalPosition());
  wheel->SetLocalScale(1);
  indicatorSpriteRenderer->GetNode().SetLocalPosition(indicatorStartPositionHelper->LocalPosition());
  startButton->SetAdditionalText(Localised("wheelscreen_spin"));
  titleLabel->text = Localised("wheelscreen_title");
  descriptionLabel->text = Localised("wheelscreen_description");
  SetBoardVisible(true);
  SetWheelVisible(true);
  visible = true;
}

void WheelOfFartuneScreen::ImmediatelyHideWheelOfFartuneScreen() {
  // The next showing turns at the idle speed again until a spin starts.
  idle = true;
  visible = false;
  // Also stops a swipe hint that is still running, which would otherwise switch the hand on again.
  StopHand();
  SetBoardVisible(false);
  SetWheelVisible(false);
  startButton->GetNode().SetActive(false);
  exitButton->GetNode().SetActive(false);
  for (const auto& entry : wheelPrizesEntries) {
    if (entry.prizeTemplate) entry.prizeTemplate->GetNode().SetActive(false);
  }
  RestoreLights();
  ReleasePlay(kToken);
}

void WheelOfFartuneScreen::SetBoardVisible(bool shown) {
  for (const auto& part : backgroundSpriteRenderers) part->SetEnabled(shown);
  for (const auto& part : frameSpriteRenderers) part->SetEnabled(shown);
  titleLabel->SetEnabled(shown);
  descriptionLabel->SetEnabled(shown);
}

void WheelOfFartuneScreen::SetWheelVisible(bool shown) {
  wheel->SetActive(shown);
  indicatorSpriteRenderer->SetEnabled(shown);
}

Sequence WheelOfFartuneScreen::ShowSequence() {
  showInProgress = true;
  // A random angle keeps the wheel from opening on the same sector each time. Without an ad this
  // sequence is skipped, and the wheel goes on from the angle it has.
  wheelAngle = Random::Range(0.0f, kFullTurn);
  TurnWheel();
  startButton->GetNode().SetActive(true);
  startButton->Pulse();
  co_await NextFrame();
  showInProgress = false;
}

void WheelOfFartuneScreen::StartWheel() {
  startButton->GetNode().SetActive(false);
  SetBoardVisible(false);
  Start(StartWheelSequence());
}

Sequence WheelOfFartuneScreen::StartWheelSequence() {
  startWheelInProgress = true;
  exitButton->Hide(kSpinToken);
  CameraManager::Instance()->SetAmbientColorDefault();
  GreyLights();
  // Has to be cleared before the speed counts: while idle is set, Update writes idleSpeed over it
  // in each frame. With speed 0 the wheel then stands still until the swipe.
  idle = false;
  currentSpeed = 0;
  SetWheelVisible(true);
  wheel->SetLocalPosition(Vec2(0));
  wheel->SetLocalScale(kSpinningScale);
  indicatorSpriteRenderer->GetNode().SetLocalPosition(
      {0, indicatorStartPositionHelper->LocalPosition().y - kSpinningPointerDrop});

  FartuneType prize = FartuneType::Ad;
  // Starting with Ad gets the loop going. Landing on it pulses the icon and reports like any
  // sector, then asks for another swipe; a pad would spin without one, at the startSpeed already
  // set.
  while (prize == FartuneType::Ad) {
    if (!InputManager::IsPad()) co_await SwipeSequence();
    co_await SpinSequence();
    prize = GetFartuneType();
    co_await Seconds(kPauseBeforePulse);
    GetWheelPrizeEntryWith(prize)->iconAttachScript->SizeUpAttachSize();
    co_await Seconds(kPauseAfterPulse);
    Report(EnumName(prize));
  }
  co_await PrizeSequence(prize);
  BossHealthBar::Instance()->Show(kToken);
  startWheelInProgress = false;
}

void WheelOfFartuneScreen::Report(std::string_view status) {
  Globals::SendAnalyticsEvent("wheelOfFartune", {{"status", std::string(status)}});
}

// Speeds up evenly, holds for a random time and brakes evenly, while Update does the turning. At a
// startSpeed of 500 the speed is 250 halfway through the braking.
Sequence WheelOfFartuneScreen::SpinSequence() {
  co_await Tween(startAccelraionTime, [this](float p) { currentSpeed = startSpeed * p; });
  co_await Seconds(RandomFromTheRange(startStableTime));
  co_await Tween(RandomFromTheRange(startBreakingTime), [this](float p) { currentSpeed = startSpeed * (1 - p); });
  // Drops the whole turns, which leaves the picture unchanged and keeps the float from growing,
  // and losing precision, over many spins.
  wheelAngle = WithinOneTurn(wheelAngle);
}

Sequence WheelOfFartuneScreen::SwipeSequence() {
  handSequence_ = Start(SparksAnimationSequence());
  std::optional<float> start;
  float current = 0;
  float swipe = 0;
  // Either direction counts. A swipe shorter than 5 units keeps the loop running, and the next
  // press sets a new start.
  while (std::abs(swipe) < kShortestSwipe) {
    const auto input = InputManager::Instance();
    if (input->GetClick()) {
      current = input->GetClickPosition().x;
      // The second test covers a touch that was already held when the sequence began, whose first
      // frame has passed unseen.
      if (input->GetClickDown() || !start) start = current;
    } else if (input->GetClickUp() && start) {
      // Measured to the last position seen while the touch was held, as none is read on release.
      swipe = current - *start;
    }
    co_await NextFrame();
  }
  StopHand();
  PlayInterfaceSound("swipe");
  // The swipe sets both strength and direction: 10 units give a speed of 500, and -10 units give
  // -500, which turns the wheel the other way.
  startSpeed = kSpeedPerUnitSwiped * swipe;
}

Sequence WheelOfFartuneScreen::SparksAnimationSequence() {
  const Vec2 from = startSparksHelper->Position();
  const Vec2 to = endSparksHelper->Position();
  co_await Seconds(firstWaitForSparks);
  // Has no end of its own: it runs until StopHand stops it through handSequence_.
  while (true) {
    handMesh->SetActive(true);
    // Distance divided by speed keeps the pace the same however far apart the helpers stand: 6
    // units at speed 3 take 2 seconds.
    co_await Tween(Distance(from, to) / sparksSpeed, [this, from, to](float p) {
      handMesh->SetPosition(Lerp(from, to, p));
      SparkAround(handMesh->Position(), kHandSparkRadius);
    });
    handMesh->SetActive(false);
    co_await Seconds(allRestWaitForSparks);
  }
}

void WheelOfFartuneScreen::StopHand() {
  handSequence_.Stop();
  // Needed after the stop, because the sequence may be cut off in mid-stroke with the hand still
  // showing.
  handMesh->SetActive(false);
}

// Reports the reason under the same event as the prizes, then starts the death sequence, which
// hides the wheel and ends in a restart.
void WheelOfFartuneScreen::ExitFromWheelWithoutPrize(std::string_view status) {
  Report(status);
  Start(DeathOnCancel());
}

}  // namespace grubbin
