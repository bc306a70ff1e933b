/*
 * Runs each explanation as a state whose enter coroutine hides the HUD where needed and leaves the
 * staging to `Character_DuckTutorial::ShowPoopToSay`. Most of these states end in `Hidden`, and
 * `Say` relies on that to know when its duck is done.
 */
#include "story/character_duck_explain.h"

#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "story/character_duck_tutorial.h"
#include "story/staging.h"

namespace grubbin {
namespace {

constexpr float kDelay = 0.5f;
constexpr std::string_view kElementId = "Characters/DuckExplain";

}  // namespace

Ref<Character_DuckExplain> Character_DuckExplain::CreateNearHero() {
  return Staging::CreateNearHero(kElementId).As<Character_DuckExplain>();
}

Sequence Character_DuckExplain::Say(std::string conversationName, Ref<Tile> tile) {
  const auto duck = tile ? Staging::CreateOn(tile, kElementId).As<Character_DuckExplain>() : CreateNearHero();
  // Ends at once, so that whatever its caller holds while the duck speaks is let go.
  if (!duck) co_return;
  // Stored before the state change, because `CustomText_Enter` reads it on entry.
  duck->customText = std::move(conversationName);
  duck->ChangeState(State::CustomText);
  co_await duck->WaitTillHidden();
}

void Character_DuckExplain::OnAwakeAndRegisterDelegates() {
  Initialize();
  OnCharacterAwake();
  onGenerated.Add(this, [this] { ChangeState(State::Hidden); });
}

Sequence Character_DuckExplain::WaitTillHidden() {
  // Without this frame, a duck whose state still reads `Hidden` at the call would count as
  // finished already.
  co_await NextFrame();
  co_await Until([this] { return GetState() == State::Hidden; });
}

// The strings are taken by value because the coroutine outlives the call that started it. The HUD
// token covers the delay too, before `ShowPoopToSay` hides the HUD under its own.
Sequence Character_DuckExplain::Explain(std::string hudToken, std::string conversationName) {
  StopHero();
  HideHud(hudToken);
  co_await Seconds(kDelay);
  co_await NextFrame();
  co_await Character_DuckTutorial::ShowPoopToSay(this, conversationName, true);
  ShowHud(hudToken);
  ChangeState(State::Hidden);
}

Sequence Character_DuckExplain::AfterTalkWithGate_Enter() {
  return Explain("aftertalkwithgate", "poopduck_quest_gate");
}
Sequence Character_DuckExplain::CustomText_Enter() { return Explain("aftercustomtext", customText); }

Sequence Character_DuckExplain::UseKey_Enter() {
  constexpr std::string_view kToken = "usekey";
  useKeyInProgress = true;
  co_await Seconds(kDelay);
  StopHero();
  HideHud(kToken);
  co_await NextFrame();
  // With false the duck stays on screen, and this state does not move on to `Hidden`. Its end
  // shows in `useKeyInProgress`, not through `WaitTillHidden`.
  co_await Character_DuckTutorial::ShowPoopToSay(this, "poopduck_quest_key1", false);
  ShowHud(kToken);
  useKeyInProgress = false;
}

Sequence Character_DuckExplain::ChangePoopExplain_Enter() {
  co_await Character_DuckTutorial::ShowPoopToSay(this, "tutorial_first_change_poop", true);
  IngameInterface::Instance()->OnCanChangePoop();
  ChangeState(State::Hidden);
}

void Character_DuckExplain::Hidden_Enter() { SetVisible(false); }

}  // namespace grubbin
