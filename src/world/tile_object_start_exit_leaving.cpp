// How the hero and his squad leave through an exit.
#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "hero/poop.h"
#include "interface/fade_manager.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "saves/save_slots_manager.h"
#include "story/character_duck_in_stars.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "world/tile_object_animations.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kWalkTimeOut = 3;
constexpr float kWaitPerPoop = 0.15f;
constexpr float kLongestWaitForPoops = 0.6f;
constexpr float kFirstPoopDelay = 0.2f;
constexpr float kPoopInterval = 0.1f;
constexpr float kSceneFadeTime = 2;

}  // namespace

// Input is blocked first, so the player can't steer the hero away while the exit moves him. The
// walk ends when he arrives or when kWalkTimeOut is spent, so a way that is barred can't hold up
// the exit.
Sequence TileObject_StartExit::ExitSequence() {
  const Ref<Player> hero = Player::Instance();
  const Ref<PlayerUserInterface> controls = PlayerUserInterface::Instance();
  hero->AddInputBlocker("exit_sequence_started");
  IngameMap::Instance()->SetVisible(false);
  // An open gate may block its own cell, which would stand in the way of the walk that follows.
  SetBlocking(false);
  controls->PlayerMove(GetExitPosition(), {}, isTownfart);
  for (float left = kWalkTimeOut; left > 0 && controls->IsInMove(); left -= kFrameTime) co_await NextFrame();

  Start(ExitPoopsSequence());
  hero->SetVisible(false);
  StartSquashingOnExit();
  // The squad walks in a sequence of its own meanwhile. Two poops give a wait of 0.3 s, four or
  // more give 0.6 s.
  co_await Seconds(std::min(kWaitPerPoop * static_cast<float>(hero->myPoops.size()), kLongestWaitForPoops));
  // He can die during the wait, and then he must not leave.
  if (!hero->playerDead) Leave();
}

// A scene set on the exit wins over the duck's cutscene, and that wins over the plain change of
// chamber.
void TileObject_StartExit::Leave() {
  ++enterCounter;
  if (!changeSceneOnExit.empty()) {
    Start(ChangeSceneManually());
  } else if (Character_DuckInStars::DoShowDuckInStart(GetNextChamberName())) {
    // The cutscene's chamber is loaded in place of the next one, so the real goal and link are
    // stored first.
    Character_DuckInStars::SetCutsceneInStarsNextChamber(GetNextChamberName(), GetLinkId());
    World::Instance()->ChangeScene(Character_DuckInStars::kChamberId, kStartLink, GetFadeOutPosition());
  } else {
    World::Instance()->ChangeScene(*this);
  }
}

Sequence TileObject_StartExit::ExitPoopsSequence() {
  const Ref<Player> hero = Player::Instance();
  hero->AddInputBlocker("exit");
  hero->PlayerStopMove(false);
  co_await Seconds(kFirstPoopDelay);
  // The loop runs over a copy because the squad's list can change during the waits. A poop can
  // also vanish or go out of use by its turn, hence the test.
  for (const Ref<Poop>& poop : Snapshot(hero->myPoops)) {
    if (poop && poop->inUse) Start(StartPoopWalkExit(poop));
    co_await Seconds(kPoopInterval);
  }
}

Sequence TileObject_StartExit::StartPoopWalkExit(Ref<Poop> poop) {
  if (poop->attackAnimations) poop->attackAnimations->StopAttackingAnimation();
  poop->TileObjectMove(actionPoint);
  // A poop that disappears on its way ends the wait too, and the test for it must come before the
  // read.
  co_await Until([poop] { return !poop || !poop->moveInProgress; });
  if (poop) poop->SetVisible(false);
  StartSquashingOnExit();
}

Sequence TileObject_StartExit::ChangeSceneManually() {
  const Ref<FadeManager> fades = FadeManager::Instance();
  fades->StartFadeOut(kSceneFadeTime);
  co_await NextFrame();
  co_await Until([fades] { return !fades->IsFadeInProgress(); });
  if (!SaveSlotsManager::Instance()->IsAdventureRunning() && QuestManager::IsCurrent(QuestId::kUseKey)) {
    co_await FinishChapterSequence();
  }
  co_await NextFrame();
  Stage::LoadScene(changeSceneOnExit);
}

Sequence TileObject_StartExit::FinishChapterSequence() {
  const Ref<SaveSlotsManager> slots = SaveSlotsManager::Instance();
  Player::ConsumeItem("Items/MagicRecipe", 1, true);
  Player::ConsumeItem("Items/KeySamronGateKey1", 1, true);
  QuestManager::GetQuestWith(QuestId::kUseKey)->MakeMeCompleted();
  // Comes after the items are consumed and the quest is completed, so that the save can hold both.
  slots->SaveHeaderAndChamber(true, false, "", kTownChamberId);

  const Ref<QuestSubscreen> scroll = IngameInterface::Instance()->questSubscreen;
  scroll->ForceHide();
  // The caller loads the scene next, so this waits until the save icon is done. The scroll is
  // hidden again on each frame in case it comes back meanwhile.
  while (slots->saveIconInProgress) {
    co_await NextFrame();
    scroll->ForceHide();
  }
}

}  // namespace grubbin
