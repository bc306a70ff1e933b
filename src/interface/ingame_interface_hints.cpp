/*
 * Runs the time before the first poop and three hints, each of which holds play until its button
 * is pressed. A hint sequence greys the lights, puts parts of the HUD aside, waits for the click,
 * and a second later finishes undoing its changes and releases play. Each hint hides things under
 * its own token, so that undoing one leaves other reasons for hiding in force. ResetHints undoes
 * the focus from outside the sequences.
 */
#include "core/message_text_infos_manager.h"
#include "economy/coin_shop_screen.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_inventory.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_hearts.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "interface/ingame_poops_panel.h"
#include "interface/ingame_resource.h"
#include "interface/play_state.h"
#include "story/ingame_quest_button.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/world_chambers.h"

namespace grubbin {
namespace {

constexpr std::string_view kCantPoo = "cant_poo";
constexpr std::string_view kPoopHint = "canpoosequence";
constexpr std::string_view kCoinsHint = "canbuycoinssequence";
constexpr std::string_view kChangePoopHint = "canchangepoopsequence";
constexpr float kHintClosingTime = 1;

// A button that no longer exists counts as clicked, so the hint ends instead of holding play for
// good.
Wait Clicked(Ref<IngameButton> button) {
  return Until([button] { return !button || button->buttonInvokedOnClickAction; });
}

template <class Element>
void SetHidden(Ref<Element> element, std::string_view token, bool hidden) {
  if (hidden) {
    element->Hide(token);
  } else {
    element->Show(token);
  }
}

}  // namespace

// A missing tutorial quest counts as one that is still to come, so firstPoop is set in both cases.
void IngameInterface::StartTutorialSequence() {
  const auto tutorial = QuestManager::GetQuestsDictionary().Get(QuestId::kTutorial);
  firstPoop = !tutorial || tutorial->IsNotAccessibleYet();
  if (firstPoop) SetPoopingAvailable(false);
}

void IngameInterface::ResetStates() {
  SetPoopingAvailable(false);
  firstPoop = true;
  // A second token beside the one above: OnCanPoo takes back only that one, and the panel waits on
  // for OnFirstPoop.
  poopsPanel->Hide(IngamePoopsPanel::kWaitForFirstPoop);
}

// The poops panel passes the token on to its buttons and to buttonCancelAttack, so that one
// follows too.
void IngameInterface::SetPoopingAvailable(bool available) {
  SetHidden(buttonPoop, kCantPoo, !available);
  SetHidden(changePoopButton, kCantPoo, !available);
  SetHidden(poopsPanel, kCantPoo, !available);
  SetHidden(fartsPanel, kCantPoo, !available);
  SetHidden(mapButton, kCantPoo, !available);
}

bool IngameInterface::IsFirstPoop() const {
  // Debug runs skip the first-poop stage unless WorldChambers asks for it.
  return firstPoop && (!IsDebugRun() || WorldChambers::Instance()->debugFristPoopEnabled);
}

void IngameInterface::OnFirstPoop() {
  firstPoop = false;
  poopsPanel->Show(IngamePoopsPanel::kWaitForFirstPoop);
  MessageTextInfosManager::Instance()->OffsetInterfaceAfterFirstPoop();
}

void IngameInterface::OnCanPoo(bool showTutorial) {
  SetPoopingAvailable(true);
  if (showTutorial) Start(CanPooSequence());
}

void IngameInterface::OnCanBuyCoins(bool showTutorial) {
  if (showTutorial) Start(CanBuyCoinsSequence());
}

// Index 1 is the second place in the order that the panel's LayOut gives the buttons.
void IngameInterface::OnCanChangePoop() { Start(CanChangePoopSequence(poopsPanel->poopButtonsList.at(1))); }

Sequence IngameInterface::CanPooSequence() {
  canPooExplainMeshShowing = true;
  HoldPlay(kPoopHint);
  GreyLights();
  FocusOnPoopButton(true);
  const SequenceHandle trail = Start(buttonPoop->ShowingButtonWithSparks());

  co_await Clicked(buttonPoop);
  canPooExplainMeshShowing = false;
  trail.Stop();
  RestoreLights();

  co_await Seconds(kHintClosingTime);
  FocusOnPoopButton(false);
  buttonCancelAttack->Show(kCantPoo);
  ReleasePlay(kPoopHint);
}

void IngameInterface::FocusOnPoopButton(bool focused) {
  buttonPoop->ignoreInputBlocker = focused;
  topSceneObject->SetActive(!focused);
  SetHidden(MessageTextInfosManager::Instance(), kPoopHint, focused);
}

Sequence IngameInterface::CanBuyCoinsSequence() {
  canBuyCoinsExplainMeshShowing = true;
  HoldPlay(kCoinsHint);
  GreyLights();
  FocusOnCoinsButton(true);
  const SequenceHandle trail = Start(coinsButton2->ShowingButtonWithSparks());
  // Has to come before the wait, because the click that ends it opens the shop.
  CoinShopScreen::Instance()->PostponeShowPortalOnStart();

  // The click opens the coin shop, which takes the lights over.
  co_await Clicked(coinsButton2);
  canBuyCoinsExplainMeshShowing = false;
  trail.Stop();

  co_await Seconds(kHintClosingTime);
  FocusOnCoinsButton(false);
  ReleasePlay(kCoinsHint);
}

void IngameInterface::FocusOnCoinsButton(bool focused) {
  const std::array<Ref<IngameButton>, 5> others{changePoopButton, buttonInventory, buttonPoop, questButton, mapButton};
  for (const auto& button : others) SetHidden(button, kCoinsHint, focused);
  for (Node* node :
       {&hearts->GetNode(), &poopcoinsIndicator->GetNode(), &gemsIndicator->GetNode(), &*bottomSceneObject}) {
    node->SetActive(!focused);
  }
  SetHidden(MessageTextInfosManager::Instance(), kCoinsHint, focused);
}

// target is taken by value, because the sequence outlives the call that starts it and keeps its
// own copy.
Sequence IngameInterface::CanChangePoopSequence(Ref<IngameButton> target) {
  changePoopExplainMeshShowing = true;
  HoldPlay(kChangePoopHint);
  GreyLights();
  topSceneObject->SetActive(false);
  buttonPoop->AddVisibleBlocker(kChangePoopHint);

  co_await Clicked(target);
  changePoopExplainMeshShowing = false;
  buttonPoop->RemoveVisibleBlocker(kChangePoopHint);
  // The HUD may have come back meanwhile, and the token kept the button's pictures from following.
  buttonPoop->Show(kChangePoopHint);
  RestoreLights();

  co_await Seconds(kHintClosingTime);
  topSceneObject->SetActive(true);
  buttonPoop->ignoreInputBlocker = false;
  ReleasePlay(kChangePoopHint);
}

// All three hints are undone whether or not one was running, so the undo steps have to work
// without a focus before them. FocusOnPoopButton(false) also brings back the top stripe that the
// change-poop hint switches off.
void IngameInterface::ResetHints() {
  canPooExplainMeshShowing = canBuyCoinsExplainMeshShowing = changePoopExplainMeshShowing = false;
  FocusOnPoopButton(false);
  FocusOnCoinsButton(false);
  buttonPoop->RemoveVisibleBlocker(kChangePoopHint);
}

}  // namespace grubbin
