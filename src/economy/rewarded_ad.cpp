/*
 * Runs a rewarded advert from the connection check to the caller's action. `StartAd2` stores the
 * action and starts `AdSequence`; its outcomes, with or without an advert, all end in
 * `CompleteMethod`, which records the result and releases play.
 */
#include "economy/rewarded_ad.h"

#include "core/global_settings.h"
#include "core/globals.h"
#include "engine/base/time.h"
#include "engine/services/services.h"
#include "interface/interface.h"
#include "interface/play_state.h"
#include "saves/fake_prefs.h"
#include "saves/internet_manager.h"
#include "saves/save_slots_manager.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "ad";
constexpr float kLongestPlayTime = 60;

std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void RewardedAd::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, [this] {
    isAdInProgress = false;
    // Drops the action without running it, so an advert that ends after a reset finds nothing to
    // call.
    continueActionFromStartAd_ = {};
  });
  LogInfo("REWARDED ADS INITIALZE {:!<64}", "");
  Services::GetAdverts().Initialise();
}

bool RewardedAd::IsRewardedAdAvailable() { return Services::GetAdverts().IsRewardedVideoAvailable(); }

void RewardedAd::StartAd2(std::string name, std::function<void()> continueAction) {
  continueActionFromStartAd_ = std::move(continueAction);
  Start(AdSequence(std::move(name)));
}

Sequence RewardedAd::AdSequence(std::string name) {
  isAdInProgress = true;
  adResult = false;
  realtimeSinceStartupStart_ = Time::Now();

  const auto internet = InternetManager::Instance();
  co_await internet->CheckInternetConnection();
  if (!internet->internetConnection) {
    CompleteMethod(false, "No internet");
    co_return internet->StartNoInternetConnectionPopup();
  }

  const bool available = IsRewardedAdAvailable();
  Globals::SendAnalyticsEvent("rewardedAdStart", {{"place", name}, {"isRewardVideoAvailable", TrueOrFalse(available)}});
  // Having no advert to show counts as completed, so the player still gets the reward; having no
  // connection, above, does not.
  if (!available) co_return CompleteMethod(true, "No ad to show");
  HoldPlay(kToken);
  Services::GetAdverts().ShowRewardedVideo({this, &RewardedAd::CompleteMethod});
}

void RewardedAd::CompleteMethod(bool completed, std::string advertiser) {
  // Set before the action runs, so that the action can read it through `GetAdResult`.
  adResult = completed;
  isAdInProgress = false;
  ReleasePlay(kToken);
  // The member is emptied before the call, so the action can start another advert without its new
  // action being wiped.
  if (const auto continueAction = std::exchange(continueActionFromStartAd_, {})) continueAction();
  // Adds at most a minute of play time: a 90-second run counts as 60.
  SaveSlotsManager::Instance()->UpdatePlayTime(std::min(Time::Now() - realtimeSinceStartupStart_, kLongestPlayTime));
  Globals::SendAnalyticsEvent("rewardedAdCompleted",
                              {{"advertiser", std::move(advertiser)}, {"completed", TrueOrFalse(completed)}});
}

void RewardedAd::SetUserConsent(bool accept, bool withSave) {
  GlobalSettings::SetAdsConsent(accept ? GDPRConsent::Accept : GDPRConsent::Deny);
  if (withSave) FakePrefs::Save();
  // The choice is stored in any case, but passed on just when the service is already initialised.
  if (Services::GetAdverts().IsInitialised()) Services::GetAdverts().SetUserConsent(accept);
}

}  // namespace grubbin
