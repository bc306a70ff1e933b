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
  if (hud->showInProgress || hud->hideInProgress) {
    AddEnableBlocker(kSlidingToken);
  } else {
    RemoveEnableBlocker(kSlidingToken);
  }

  const auto quest = QuestManager::GetCurrentQuest();
  if (quest && quest->ingameQuest && !hud->questSubscreen->IsVisible() &&
      !SaveSlotsManager::Instance()->IsAdventureRunning()) {
    Show(kHiddenToken);
  } else {
    Hide(kHiddenToken);
  }
}

void IngameQuestButton::OnClick() {
  if (IsVisible()) IngameInterface::Instance()->questSubscreen->ShowQuest(QuestManager::GetCurrentQuest());
}

}  // namespace grubbin
