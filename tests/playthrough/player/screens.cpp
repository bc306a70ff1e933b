// What the scripted player does while the hero takes no commands.
#include "economy/shop_buttons.h"
#include "economy/shop_folds_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "economy/wheel/wheel_parts.h"
#include "economy/wheel_of_fartune_screen.h"
#include "engine/input/input.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "interface/play_state.h"
#include "playthrough/player/scripted_player.h"
#include "story/conversation_manager.h"
#include "story/quest_subscreen.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// Of those that it can afford, it buys the cheapest.
constexpr std::array kWantedUpgrades{"ApoopNumber", "GrubbinHearts", "ApoopAttack", "MushpoopNumber", "FartHeal"};

bool IsAsked() {
  // The end is asked about first, so that the text type is read only while a conversation runs.
  return !ConversationManager::IsEndOfConversation() &&
         ConversationManager::GetCurrentTextType() == ConversationManager::Type::TEXT_WITH_DIRECTION;
}

}  // namespace

Ref<UpgradeSlot> ScriptedPlayer::NextUpgrade() {
  Ref<UpgradeSlot> best;
  for (const char* name : kWantedUpgrades) {
    const Ref<UpgradeSlot> upgrade = UpgradeShopScreen::Instance()->GetUpgradeSlot(name);
    // Strictly cheaper, so at equal cost the earlier name in the list wins: with 30, 20 and 20 it
    // is the second. None is returned when nothing can be bought.
    if (upgrade->CanBeBought() && (!best || upgrade->GetCostCoins() < best->GetCostCoins())) best = upgrade;
  }
  return best;
}

// One input for the first case that fits, then a short wait; the next call looks at the screen
// afresh. An open upgrade shop with nothing left to buy matches no case of its own and falls
// through to those below.
void ScriptedPlayer::AttendToScreen() {
  if (Stage::SceneName() == "intro") hands_->SkipCutscene();
  // Outside a chamber time just passes, and the interface below is not asked for.
  if (game_.ChamberId().empty()) return game_.Run(0.2s);

  const Ref<IngameInterface> hud = IngameInterface::Instance();
  if (IsDiscoveryShowing() || IsRewardShowing()) {
    hands_->Continue();
  } else if (WheelOfFartuneScreen::Instance()->IsVisible()) {
    AttendToWheel();
  } else if (UpgradeShopScreen::Instance()->IsVisible() && NextUpgrade()) {
    Intend("buy " + NextUpgrade()->Name());
    hands_->Buy(NextUpgrade());
  } else if (ShopFoldsScreen::Instance()->IsVisible()) {
    hands_->Press(ShopFoldsScreen::Instance()->exitButton);
  } else if (IsAsked()) {
    hands_->AnswerNo();
  } else if (hud->IsCanPooExplainMeshShowing()) {
    hands_->Press(hud->buttonPoop);
  } else if (hud->IsCanBuyCoinsExplainMeshShowing()) {
    hands_->Press(hud->coinsButton2);
  } else if (hud->IsChangePoopExplainMeshShowing()) {
    hands_->Press(hud->poopsPanel->poopButtonsList.at(1));
  } else if (!ConversationManager::IsEndOfConversation() || hud->questSubscreen->IsVisibleAfterFadeInAnimation()) {
    hands_->Continue();
  } else {
    // Nothing here wants an answer. Rest runs its own frames, so the wait below is left out.
    return hands_->Rest();
  }
  // Ends early once the hero is free. Running out of time is no failure, as a screen may take
  // several inputs.
  std::ignore = game_.RunUntil([this] { return IsFree(); }, 0.25s);
}

// Takes two calls or more to spin: the first presses the start button, and once the start is in
// progress a later one swipes. The habit decides only before the start.
void ScriptedPlayer::AttendToWheel() {
  const Ref<WheelOfFartuneScreen> wheel = WheelOfFartuneScreen::Instance();
  Intend(habits.spinsTheWheel ? "spin the wheel" : "leave the wheel");
  if (!wheel->startWheelInProgress) {
    return habits.spinsTheWheel ? hands_->Press(wheel->startButton) : hands_->Press(wheel->exitButton);
  }
  // Only the mouse gets a wheel, and sets it going with a swipe.
  game_.Press({300, 360});
  // Level and to the right, 600 pixels with the button held; letting go ends the swipe.
  game_.DragTo({900, 360});
  game_.Release();
}

}  // namespace grubbin
