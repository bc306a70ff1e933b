/*
 * Watches for an internet connection and signs in to the cloud once there is one. The observer
 * loop probes while internetConnection is false; a good probe starts the sign-in, whose answer
 * clears the flag that the loop runs on. Separately, a popup sequence, one at a time, tells the
 * player that there is no connection.
 */
#include "saves/internet_manager.h"

#include "engine/render/camera.h"
#include "engine/services/cloud_saves.h"
#include "engine/services/connection_probe.h"
#include "engine/services/services.h"
#include "front_end/titlescreen.h"
#include "interface/ingame_popup.h"
#include "interface/manu_popup_texts_reloader.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr float kProbeTimeOut = 10;
constexpr float kFirstProbeDelay = 1.5f;
constexpr float kProbePeriod = 10;
constexpr float kWaitAfterPopup = 0.2f;

}  // namespace

void InternetManager::OnFirstActive() {
  if (!internetObserverInProgress) Start(InternetObserverSequence());
}

Sequence InternetManager::CheckInternetConnection(std::function<void(bool connected)> syncResult) {
  // Shared, because the answer may come after this sequence has been stopped.
  const auto answer = std::make_shared<std::optional<ProbeResult>>();
  // The fallback is asked only after a network error; any other answer from the first host, good
  // or not, settles the check. Each host has its own time-out, so a check can last twice
  // kProbeTimeOut.
  for (const ProbeHost host : {ProbeHost::First, ProbeHost::Fallback}) {
    // Without this the second wait would end at once on the first host's answer.
    answer->reset();
    Services::GetProbe().Ask(host, kProbeTimeOut, {this, [answer](ProbeResult result) { *answer = result; }});
    co_await Until([answer] { return answer->has_value(); });
    if (!answer->value().IsNetworkError()) break;
  }
  internetConnection = answer->value().IsOk();
  if (syncResult) syncResult(internetConnection);
}

Sequence InternetManager::InternetObserverSequence() {
  co_await Seconds(kFirstProbeDelay);
  internetObserverInProgress = true;
  while (internetObserverInProgress) {
    if (!internetConnection) co_await CheckInternetConnection([this](bool connected) { SignInIfConnected(connected); });
    co_await Seconds(kProbePeriod);
  }
}

void InternetManager::SignInIfConnected(bool connected) {
  if (!connected || Services::GetCloud().IsSignedIn()) return;
  // The answer ends the observer whether or not the sign-in worked.
  Services::GetCloud().SignIn({this, [this](bool) { internetObserverInProgress = false; }});
}

void InternetManager::StartNoInternetConnectionPopup() {
  if (!showNoInternetconnectionPopupInProgress_) Start(ShowNoInternetConnectionPopup());
}

Sequence InternetManager::ShowNoInternetConnectionPopup() {
  showNoInternetconnectionPopupInProgress_ = true;
  co_await (Stage::SceneName() == "menu" ? ShowTitlePopup() : ShowIngamePopup());
  showNoInternetconnectionPopupInProgress_ = false;
}

Sequence InternetManager::ShowTitlePopup() {
  const Ref<Node> popup = Titlescreen::Instance()->popupInternetObject;
  popup->SetPosition3({Camera::Main()->GetNode().Position(), 0});
  popup->GetComponentInChildren<ManuPopup_TextsReloader>()->ReloadTexts();
  popup->SetActive(true);
  // Ends when the flag is cleared elsewhere or the popup is destroyed, hence the test before
  // hiding it.
  co_await Until([this, popup] { return !showNoInternetconnectionPopupInProgress_ || !popup; });
  if (popup) popup->SetActive(false);
}

Sequence InternetManager::ShowIngamePopup() {
  // Holds the popup back until a world generator exists and has finished its work.
  co_await Until([] {
    const Ref<WorldGenerator> generator = WorldGenerator::DoesInstanceExist();
    return generator && !generator->generationInProgress;
  });
  IngamePopup::Instance()->Show("menu_popupnointernetconnection", "menu_popupnointernetconnection_retry", "", true);
  co_await IngamePopup::Instance()->WaitForPopup();
  co_await Seconds(kWaitAfterPopup);
}

}  // namespace grubbin
