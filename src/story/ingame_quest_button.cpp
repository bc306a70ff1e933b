/*
 * Keeps the quest button in step with the HUD and the current quest, and opens the scroll again on
 * a click.
 */
#include "story/ingame_quest_button.h"

#include "interface/ingame_interface.h"
#include "saves/save_slots_manager.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"

namespace grubbin {
namespace {

constexpr std::string_view kSlidingToken = "cantbeclicked";
constexpr std::string_view kHiddenToken = "questhidden";

}  // namespace

void IngameQuestButton::UpdateIngameButton() {
  const auto hud = IngameInterface::Instance();
  // Blocked while the HUD slides in or out.
  SetDisabledBy(kSlidingToken, hud->showInProgress || hud->hideInProgress);

  const auto quest = QuestManager::GetCurrentQuest();
  const bool hasScroll = quest && quest->ingameQuest && !SaveSlotsManager::Instance()->IsAdventureRunning();
  // Hidden without an in-game quest, during an adventure, and while the scroll itself is open.
  SetHiddenBy(kHiddenToken, !hasScroll || hud->questSubscreen->IsVisible());
}

void IngameQuestButton::OnClick() {
  if (IsVisible()) IngameInterface::Instance()->questSubscreen->ShowQuest(QuestManager::GetCurrentQuest());
}

}  // namespace grubbin
