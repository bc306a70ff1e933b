/*
 * Switches the HUD's elements on and off, slides its three stripes in and out, and keeps a marker
 * for each tracking entry of the current quest. Callers hide the HUD with a token and bring it
 * back by returning that token; the first token starts HideSequence, and the return of the last
 * one starts ShowSequence. Both sequences share showHideProgress, and a request in the other
 * direction clears the flag that keeps the running one going. visibleBlockers says whether the HUD
 * is wanted, showInterface whether its elements are on.
 */
#include "interface/ingame_interface.h"

#include "core/input_manager.h"
#include "core/message_text_infos_manager.h"
#include "economy/recipe_screen.h"
#include "enemies/boss_health_bar.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_inventory.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_hearts.h"
#include "interface/ingame_map.h"
#include "interface/ingame_poops_panel.h"
#include "interface/ingame_resource.h"
#include "interface/interface.h"
#include "interface/interface_attach_to.h"
#include "interface/play_state.h"
#include "story/conversation_manager.h"
#include "story/ingame_quest_button.h"
#include "story/ingame_quest_tracking.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"

namespace grubbin {
namespace {

// Buttons and panels are hidden under different tokens. buttonCancelAttack gets both, as one of
// SlidingButtons and through the poops panel, so both have to be taken back.
constexpr std::string_view kButtonsToken = "interface_hide";
constexpr std::string_view kPanelsToken = "ingame";

constexpr Color kCyanSpark{0.61f, 0.97f, 1, 1};
constexpr Color kYellowSpark{1, 0.99f, 0, 1};

}  // namespace

void IngameInterface::Describe(Fields& fields) {
  fields("questTrackingTemplate", questTrackingTemplate);
  fields("questButton", questButton);
  fields("mapButton", mapButton);
  fields("coinsButton2", coinsButton2);
  fields("changePoopButton", changePoopButton);
  fields("buttonPoop", buttonPoop);
  fields("buttonCancelAttack", buttonCancelAttack);
  fields("buttonInventory", buttonInventory);
  fields("hearts", hearts);
  fields("heartsAttachToScript", heartsAttachToScript);
  fields("poopsPanel", poopsPanel);
  fields("fartsPanel", fartsPanel);
  fields("poopcoinsIndicator", poopcoinsIndicator);
  fields("gemsIndicator", gemsIndicator);
  fields("questSubscreen", questSubscreen);
  fields("recipeScreen", recipeScreen);
  fields("tileObjectInterfaceTemplate", tileObjectInterfaceTemplate);
  fields("topSceneObject", topSceneObject);
  fields("bottomSceneObject", bottomSceneObject);
  fields("leftSceneObject", leftSceneObject);
  fields("showHideDistanceXY", showHideDistanceXY);
  fields("showHideTime", showHideTime);
}

void IngameInterface::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, &IngameInterface::Reset);
  SetResourcesValuesTo(Player::GetCollectedCoins(), Player::GetCollectedGems());
  BossHealthBar::Instance()->Hide(BossHealthBar::kMainBlocker);
  StartTutorialSequence();
}

// Leaves the token list empty while the elements are off, so that ShowIngameInterface("") is
// enough to slide the HUD in again. The hints are undone before the hide, since undoing them
// switches stripes and buttons back on.
void IngameInterface::Reset() {
  ResetVisibleBlockers();
  ResetHints();
  HideIngameInterfaceImmediately();
  ClearIngameQuestTrackingEntries();
  questSubscreen->ForceHide();
  buttonInventory->firstItemCollected = false;
  MessageTextInfosManager::Instance()->ClearAllMessages();

  const auto bossBar = BossHealthBar::Instance();
  bossBar->visibleBlockers.Clear();
  bossBar->Hide(BossHealthBar::kMainBlocker);
}

// The list is tested before the blocker joins it, so only the first token starts a slide. With "a"
// and then "b" held, giving back "a" changes nothing on screen, and giving back "b" starts
// ShowSequence.
void IngameInterface::HideIngameInterface(std::string_view blocker) {
  if (visibleBlockers.IsEmpty()) {
    showInProgress = false;
    Start(HideSequence());
  }
  visibleBlockers.Add(blocker);
}

void IngameInterface::ShowIngameInterface(std::string_view blocker) {
  // A token that is not held ends the call here, so a stray release does not start another slide.
  if (!visibleBlockers.Remove(blocker) && !blocker.empty()) return;
  if (!visibleBlockers.IsEmpty()) return;
  hideInProgress = false;
  GetNode().SetActive(true);
  Start(ShowSequence());
}

Sequence IngameInterface::HideSequence() {
  hideInProgress = true;
  MessageTextInfosManager::Instance()->StartFadeOutDuringOffset(showHideTime);
  do {
    Slide(-1);
    co_await NextFrame();
  } while (showHideProgress > 0 && hideInProgress);
  // Also reached when a show has cut the slide short. Passing true skips EndSlideAt, which would
  // clear the showInProgress that the show depends on and lose the progress from which it slides
  // back.
  HideIngameInterfaceImmediately(true);
  hideInProgress = false;
}

Sequence IngameInterface::ShowSequence() {
  showInProgress = true;
  MessageTextInfosManager::Instance()->StartFadeInDuringOffset(showHideTime);
  co_await NextFrame();
  co_await Until([] { return !IsFading() && ConversationManager::IsEndOfConversation(); });
  // A hide may have come during the wait; its token is then on the list and the elements stay off.
  if (IsInterfaceVisible()) ShowIngameInterfaceImmediately(true);
  do {
    Slide(1);
    co_await NextFrame();
  } while (showHideProgress < 1 && showInProgress);
  showInProgress = false;
}

// Moves the progress by one frame's share of showHideTime and turns it into an offset that is full
// at 0 and nothing at 1. The sine makes the stripes slow down as they come into place: with
// distances of 5 and 3, a progress of 0.5 leaves 1 - 0.707 of the way, about 1.46 sideways and
// 0.88 up or down.
void IngameInterface::Slide(float direction) {
  showHideProgress = Clamp01(showHideProgress + direction * kFrameTime / showHideTime);
  const Vec2 out = showHideDistanceXY * (1 - std::sin(showHideProgress * kPi / 2));
  topSceneObject->SetLocalPosition({0, out.y});
  bottomSceneObject->SetLocalPosition({0, -out.y});
  leftSceneObject->SetLocalPosition({-out.x, 0});
}

// The hide, the show and the click test all walk this list, so a button added here takes part in
// all three.
std::array<Ref<IngameButton>, 6> IngameInterface::SlidingButtons() const {
  return {buttonPoop, changePoopButton, buttonCancelAttack, coinsButton2, buttonInventory, mapButton};
}

void IngameInterface::HideIngameInterfaceImmediately(bool duringShowSequence, std::string_view) {
  showInterface = false;
  for (const auto& button : SlidingButtons()) button->Hide(kButtonsToken);
  heartsAttachToScript->SetVisibleRenderers(false);
  poopcoinsIndicator->Hide();
  gemsIndicator->Hide();
  fartsPanel->Hide(kPanelsToken);
  poopsPanel->Hide(kPanelsToken);
  MessageTextInfosManager::Instance()->Hide(kPanelsToken);
  IngameMap::Instance()->SetVisible(false);
  if (!duringShowSequence) EndSlideAt(0);
}

void IngameInterface::ShowIngameInterfaceImmediately(bool duringShowSequence) {
  // showInterface starts out true, so a call before any hide does nothing.
  if (std::exchange(showInterface, true)) return;
  for (const auto& button : SlidingButtons()) button->Show(kButtonsToken);
  fartsPanel->Show(kPanelsToken);
  poopsPanel->Show(kPanelsToken);
  MessageTextInfosManager::Instance()->Show(kPanelsToken);
  heartsAttachToScript->SetVisibleRenderers(true);
  // Health goes in as halves but the maximum as whole hearts: 5 halves out of 6 are passed on as 5
  // and 3.
  if (const auto hero = Player::DoesInstanceExist())
    SetHPIndicatorTo(hero->hpCurrentHeartsHalves, hero->hpMaxHeartsHalves / 2);
  RefreshButtonPoopNumberText();
  poopcoinsIndicator->Show(Player::GetCollectedCoins());
  gemsIndicator->Show(Player::GetCollectedGems());
  SetResourcesValuesTo(Player::GetCollectedCoins(), Player::GetCollectedGems());
  if (!duringShowSequence) EndSlideAt(1);
}

// Clearing both flags ends a slide loop at its next test, so it does not carry on from the new
// progress.
void IngameInterface::EndSlideAt(float progress) {
  showHideProgress = progress;
  hideInProgress = showInProgress = false;
}

// With touchClickCheck set, a frame in which neither GetClick nor GetClickUp holds answers no;
// without it only the touch's place matters.
bool IngameInterface::IsAnyButtonClicked(bool touchClickCheck) {
  const auto input = InputManager::Instance();
  if (touchClickCheck && !input->GetClick() && !input->GetClickUp()) return false;
  return std::ranges::any_of(SlidingButtons(), [](const auto& button) { return button->IsTouchInRadius(); }) ||
         questButton->IsTouchInRadius() || fartsPanel->IsAnyButtonClicked() || poopsPanel->IsAnyButtonClicked();
}

std::vector<Rect> IngameInterface::PiecesShown() const {
  std::vector<Rect> pieces;
  const Ref<BossHealthBar> bossBar = BossHealthBar::DoesInstanceExist();
  for (const Ref<Node>& holder :
       {topSceneObject, bottomSceneObject, leftSceneObject, bossBar ? Ref<Node>(&bossBar->GetNode()) : nullptr}) {
    if (!holder) continue;
    for (const Ref<Renderer>& renderer : holder->GetComponentsInChildren<Renderer>()) {
      if (renderer->IsActiveAndEnabled() && renderer->color.a > 0) {
        pieces.push_back(renderer->Bounds());
      }
    }
  }
  return pieces;
}

void IngameInterface::SetResourcesValuesTo(int coins, int gems) {
  poopcoinsIndicator->SetResourceValue(coins);
  gemsIndicator->SetResourceValue(gems);
}

void IngameInterface::SetHPIndicatorTo(int halvesHearts, int maxHP) { hearts->SetHPIndicatorTo(halvesHearts, maxHP); }

void IngameInterface::RefreshButtonPoopNumberText() { buttonPoop->RefreshPoopButtonsStates(); }

void IngameInterface::SendPoopsToFightWith(Ref<Enemy> enemy) {
  for (const auto& poop : HeroPoops()) poop->AttackEnemy(enemy);
}

void IngameInterface::UpdateQuestTracking() {
  const auto quest = QuestManager::GetCurrentQuest();
  if (!quest) return;
  if (quest != questTrackingOld_ || Count(quest->questTrackingEntries) != questTrackingCountOld_)
    LookForNewTrackingEntries(quest);
}

void IngameInterface::LookForNewTrackingEntries(Ref<Quest> quest) {
  if (!quest) return;
  ClearIngameQuestTrackingEntries();
  for (const auto& entry : quest->questTrackingEntries) {
    const auto marker = Instantiate(questTrackingTemplate, &GetNode());
    marker->GetNode().SetName("QuestTracking:" + quest->GetQuestId());
    marker->SetMyEntry(entry);
    marker->GetNode().SetActive(true);
    questTrackingList.push_back(marker);
  }
  // UpdateQuestTracking compares with these two; without them the markers would be destroyed and
  // built again each frame.
  questTrackingCountOld_ = Count(questTrackingList);
  questTrackingOld_ = quest;
}

void IngameInterface::ClearIngameQuestTrackingEntries() { DestroyAll(questTrackingList); }

Color IngameInterface::RandomParticleColor() { return Random::Chance(50) ? kCyanSpark : kYellowSpark; }

}  // namespace grubbin
