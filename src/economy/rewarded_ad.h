#pragma once

#include <functional>
#include <string>

#include "core/singleton_behaviour.h"

namespace grubbin {

/// Runs one rewarded advert for a caller, and tells through `adResult` whether the reward is due.
class RewardedAd : public SingletonBehaviour<RewardedAd> {
 public:
  void OnCreated() override;

  /// `continueAction` runs exactly once, at the end.
  void StartAd2(std::string name, std::function<void()> continueAction);
  void CompleteMethod(bool completed, std::string advertiser);
  bool GetAdResult() const { return adResult; }
  void SetAdResult(bool result) { adResult = result; }
  bool IsAdInProgress() const { return isAdInProgress; }
  static bool IsRewardedAdAvailable();
  static void SetUserConsent(bool accept, bool withSave);

  bool adResult = false;
  bool isAdInProgress = false;

 private:
  Sequence AdSequence(std::string name);

  float realtimeSinceStartupStart_ = 0;
  std::function<void()> continueActionFromStartAd_;
};

}  // namespace grubbin
